#!/usr/bin/python3
"""Writes the SVG sources of the 40 game previews (screen/gamTG.gif) into a
folder. Themes 2 to 10: the theme's picture, number and name and a line that
its games are being prepared. Theme 1: its picture, the game's number and a
sketch of the game's play area drawn from the game screen's layout (places
in twips, 15 twips = 1 pixel), until real screenshots replace them.

usage: previews.py SVG_SOURCE_DIR OUT_DIR
"""
import os
import re
import sys

SRC, OUT = sys.argv[1], sys.argv[2]
W = 601
HEIGHT = {1: 453}                     # the first preview box is 4 px lower
GROUND = {2: '#706A2E'}               # the second box's background
DEFAULT_GROUND = '#5B1A38'

THEMES = {
    1: 'Orientace v rovině (nahoře - dole - vlevo ...)',
    2: 'Barvy a tvary',
    3: 'Pořadí (první, poslední ...)',
    4: 'Orientace v prostoru (nad, před, vedle, u, za ...)',
    5: 'Vyhledávání stejného',
    6: 'Postřeh, paměť',
    7: 'Větší, menší, méně, více',
    8: 'Logické řady, části do celku',
    9: 'Poznávání hlásek',
    10: 'Slabiky, písmena',
}
FONT = "font-family=\"Comic Neue\" font-weight=\"bold\""


def embed(path, x, y, w, h, keep_aspect=False):
    """The picture of an SVG source file, placed in the box (x, y, w, h)."""
    text = open(os.path.join(SRC, path), encoding='utf-8').read()
    m = re.search(r'<svg\b[^>]*>', text)
    view = re.search(r'viewBox="([^"]*)"', m.group(0)).group(1)
    body = text[m.end():text.rindex('</svg>')]
    body = re.sub(r'<!--.*?-->', '', body, flags=re.S)
    aspect = 'xMidYMid meet' if keep_aspect else 'none'
    crisp = ' shape-rendering="crispEdges"' if 'crispEdges' in m.group(0) else ''
    return (f'<svg x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" '
            f'viewBox="{view}" preserveAspectRatio="{aspect}"{crisp}>{body}</svg>\n')


def split_name(name):
    if '(' in name:
        i = name.index('(')
        return name[:i].strip(), name[i:].strip()
    return name, ''


def header(theme, game, ground, h):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{h}" '
            f'viewBox="0 0 {W} {h}">\n<rect width="{W}" height="{h}" fill="{ground}"/>\n'
            f'<rect x="3" y="3" width="{W - 6}" height="{h - 6}" fill="none" '
            f'stroke="#FFFF00" stroke-width="2" stroke-dasharray="10 6"/>\n')


def waiting_preview(theme, game):
    h = HEIGHT.get(game, 457)
    ground = GROUND.get(game, DEFAULT_GROUND)
    s = header(theme, game, ground, h)
    s += f'<circle cx="{W / 2}" cy="128" r="92" fill="#ffffff" fill-opacity="0.12"/>\n'
    s += embed(f'themes/theme{theme:02d}.svg', W / 2 - 72, 56, 144, 144)
    s += (f'<rect x="22" y="20" width="54" height="48" rx="6" fill="#FF8000"/>'
          f'<text x="49" y="56" text-anchor="middle" font-family="Liberation Serif" '
          f'font-weight="bold" font-size="34" fill="#000080">{theme}</text>\n')
    main, sub = split_name(THEMES[theme])
    y = 268
    s += f'<text x="{W / 2}" y="{y}" text-anchor="middle" {FONT} font-size="38" fill="#FFFF00">{main}</text>\n'
    if sub:
        y += 34
        s += f'<text x="{W / 2}" y="{y}" text-anchor="middle" {FONT} font-size="25" fill="#FFFF00">{sub}</text>\n'
    s += f'<text x="{W / 2}" y="{y + 58}" text-anchor="middle" {FONT} font-size="34" fill="#FFFFFF">Hra {game}</text>\n'
    s += f'<text x="{W / 2}" y="{y + 108}" text-anchor="middle" {FONT} font-size="30" fill="#FF80FF">Hry se připravují.</text>\n'
    return s + '</svg>\n'


# ---- theme 1: sketches of the four play areas --------------------------------
K = 25.0                      # twips per preview pixel: 14055 x 9255 -> 562 x 370
AX, AY = 20, 62               # top left of the play area in the preview


def box(x, y, w, h):
    return AX + x / K, AY + y / K, w / K, h / K


def rect(x, y, w, h, fill, extra=''):
    bx, by, bw, bh = box(x, y, w, h)
    return f'<rect x="{bx:.1f}" y="{by:.1f}" width="{bw:.1f}" height="{bh:.1f}" fill="{fill}"{extra}/>\n'


def pic(path, x, y, w, h, keep_aspect=False):
    return embed(path, *box(x, y, w, h), keep_aspect=keep_aspect)


def line(x1, y1, x2, y2, px, colour='#000'):
    return (f'<line x1="{AX + x1 / K:.1f}" y1="{AY + y1 / K:.1f}" x2="{AX + x2 / K:.1f}" '
            f'y2="{AY + y2 / K:.1f}" stroke="{colour}" stroke-width="{px * 15 / K:.1f}" '
            f'stroke-linecap="round"/>\n')


def game1():
    s = ''
    kinds = [('pics/g1plane.svg', 3750, 1575, [(0, 0), (120, 6000), (10320, 0), (10200, 5880)]),
             ('pics/house.svg', 1860, 1575, [(0, 1680), (0, 7680), (12360, 1680), (12240, 7680)]),
             ('pics/g1horse.svg', 750, 1125, [(3600, 1440), (3720, 7920), (11160, 1800), (10920, 7920)]),
             ('pics/g1car.svg', 1200, 630, [(2160, 1560), (2160, 8400), (9600, 2280), (9360, 8400)])]
    for path, w, h, places in kinds:
        for x, y in places:
            s += pic(path, x, y, w, h)
    return '#91FBFB', s


def game2():
    s = ''
    for x, y, w, h in [(0, 1080, 14055, 135), (1080, 0, 135, 9135),
                       (0, 8160, 14055, 135), (12720, 0, 135, 9255)]:
        s += rect(x, y, w, h, '#FFFFFF')
    for x, y in [(1560, 4560), (6480, 1440), (11760, 4560), (6600, 7440),
                 (2400, 2880), (10800, 6360), (2520, 6360), (10680, 2760)]:
        s += rect(x, y, 615, 615, '#FF0000')
    s += pic('pics/g2head.svg', 6360, 4200, 900, 780)
    return '#000000', s


WALLS = [(2400, 1080, 5895, 135), (2280, 1800, 3015, 135), (1320, 0, 135, 2655), (2280, 1080, 135, 1575),
         (1440, 8160, 2895, 135), (480, 5760, 2415, 135), (0, 7560, 1455, 135), (1440, 4800, 1695, 135),
         (480, 4800, 135, 975), (360, 960, 135, 2535), (1440, 6600, 135, 1695), (0, 960, 495, 135),
         (360, 3480, 2775, 135), (1440, 3600, 135, 1335), (0, 4920, 495, 135), (6960, 0, 135, 1215),
         (8520, 4920, 135, 1575), (7920, 4920, 135, 1575), (6120, 7200, 5655, 135), (12600, 1200, 135, 2175),
         (12600, 5520, 135, 2895), (9360, 4080, 135, 2295), (11640, 6240, 135, 2175), (12600, 1200, 1455, 135),
         (12600, 5400, 1455, 135), (8640, 6360, 2055, 135), (12600, 4200, 1455, 135), (8160, 1080, 135, 2055),
         (11400, 0, 135, 1695), (6840, 3000, 135, 2295), (9720, 0, 135, 2535), (4320, 3000, 135, 2535),
         (6120, 6240, 135, 2175), (10560, 3360, 135, 2055), (1440, 6600, 2655, 135), (9840, 600, 975, 135),
         (9840, 2400, 1575, 135), (10680, 1680, 855, 135), (4320, 5280, 3615, 135), (4320, 2880, 2655, 135),
         (10560, 5400, 1095, 135), (6960, 4080, 2415, 135), (9360, 3240, 2175, 135), (5040, 6240, 135, 2055),
         (10080, 7320, 135, 1095), (7800, 7320, 135, 2295), (12600, 4200, 135, 375), (11760, 9120, 135, 1935),
         (11760, 9120, 2055, 135), (0, 9000, 4095, 130), (6360, 9000, 1575, 135), (11400, 240, 1095, 135),
         (6000, 8280, 495, 135), (11640, 4200, 135, 1335), (2280, 120, 4815, 135), (2160, -240, 135, 495),
         (12480, 4560, 255, 135)]          # the 57 shown walls


def game3():
    s = ''
    for x, y, w, h in WALLS:
        s += rect(x, y, w, h, '#804040')
    for x, y in [(7800, 4200), (120, 120), (6000, 240), (12720, 360), (240, 4080),
                 (240, 8160), (6720, 8160), (13080, 8280), (12840, 4560)]:
        s += pic('pics/house.svg', x, y, 915, 825)
    s += pic('pics/g3stop.svg', 5400, 3840, 480, 480)
    # the arrow buttons lie on the window; the play area starts at (600, 600)
    for name, x, y, w, h in [('left', 5280, 4470, 700, 480), ('right', 6570, 4470, 700, 480),
                             ('up', 6030, 3720, 480, 700), ('down', 6030, 4990, 480, 700)]:
        s += rect(x - 600, y - 600, w, h, '#FF00FF', ' stroke="#000" stroke-width="0.6"')
        s += pic(f'pics/g3{name}.svg', x - 600, y - 600, w, h)
    s += pic('pics/g3man_front.svg', 8160, 5040, 240, 375)
    return '#808000', s


def game4():
    s = ''
    for x, y in [(480, 6960), (4980, 6960), (8880, 6960)]:
        s += pic('pics/g4box.svg', x, y, 3000, 1650)
    for x1, y1, x2, y2 in [(7440, -480, 7440, 1680), (5760, 0, 5760, 2040),
                           (5760, 2040, 1200, 6000), (7440, 3000, 11160, 6360)]:
        s += line(x1, max(y1, 0), x2, y2, 8)
    s += line(7440, 1680, 7440, 2880, 15) + line(5760, 3600, 5760, 4920, 15)
    for x, y in [(7320, 1560), (5640, 3480)]:
        cx, cy, r, _ = box(x + 127, y + 127, 127, 0)
        s += f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="#000"/>\n'
    s += pic('pics/g4blue.svg', 6350, 300, 480, 480)
    s += rect(8280, 480, 2175, 495, '#800080')
    for i in range(1, 31):
        s += rect(8280 + 60 * i + 60, 480 + 240, 60, 135, '#FFFFFF' if i % 2 else '#DDDDDD')
    s += rect(8280, 1080, 2175, 1935, '#800080')
    for name, x, y, w, h in [('left', 120, 600, 700, 480), ('down', 840, 1080, 480, 700),
                             ('right', 1320, 600, 700, 480)]:
        s += rect(8280 + x, 1080 + y, w, h, '#00FF00', ' stroke="#000" stroke-width="0.6"')
        s += pic(f'pics/g4{name}.svg', 8280 + x, 1080 + y, w, h)
    return '#DB15C7', s


MARKERS = {1: 10, 2: 6, 3: 10, 4: 24}


def game_preview(game):
    h = HEIGHT.get(game, 457)
    ground = GROUND.get(game, DEFAULT_GROUND)
    area, body = [game1, game2, game3, game4][game - 1]()
    s = header(1, game, ground, h)
    s += embed('themes/theme01.svg', 22, 12, 44, 44)
    s += f'<text x="82" y="48" {FONT} font-size="34" fill="#FFFFFF">Hra {game}</text>\n'
    s += f'<text x="{W - 22}" y="46" text-anchor="end" {FONT} font-size="25" fill="#FFFF00">Orientace v rovině</text>\n'
    bx, by, bw, bh = box(0, 0, 14055, 9255)
    s += f'<svg x="{bx}" y="{by}" width="{bw:.1f}" height="{bh:.1f}" overflow="hidden">'
    s += f'<rect width="100%" height="100%" fill="{area}"/>'
    s += f'<g transform="translate({-AX} {-AY})">\n{body}</g></svg>\n'
    s += f'<rect x="{bx}" y="{by}" width="{bw:.1f}" height="{bh:.1f}" fill="none" stroke="#FFFFFF" stroke-width="1.5"/>\n'
    for i in range(MARKERS[game]):
        s += f'<rect x="{bx + 4 + i * 12}" y="{by + bh + 5}" width="9" height="9" fill="#FFFF00"/>\n'
    return s + '</svg>\n'


os.makedirs(OUT, exist_ok=True)
for theme in range(1, 11):
    for game in range(1, 5):
        svg = game_preview(game) if theme == 1 else waiting_preview(theme, game)
        with open(os.path.join(OUT, f'gam{theme:02d}{game}.svg'), 'w', encoding='utf-8') as f:
            f.write(svg)
