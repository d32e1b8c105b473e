#!/usr/bin/python3
"""Writes the SVG sources of the 36 previews of themes 2 to 10
(screen/gamTG.gif) into a folder: the theme's picture, number and name and a
line that its games are being prepared. The four previews of theme 1 are
drawn by the program itself from its games (tools/previews, run by build.sh).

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


def embed(path, x, y, w, h):
    """The picture of an SVG source file, placed in the box (x, y, w, h)."""
    text = open(os.path.join(SRC, path), encoding='utf-8').read()
    m = re.search(r'<svg\b[^>]*>', text)
    view = re.search(r'viewBox="([^"]*)"', m.group(0)).group(1)
    body = text[m.end():text.rindex('</svg>')]
    body = re.sub(r'<!--.*?-->', '', body, flags=re.S)
    crisp = ' shape-rendering="crispEdges"' if 'crispEdges' in m.group(0) else ''
    return (f'<svg x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" '
            f'viewBox="{view}" preserveAspectRatio="none"{crisp}>{body}</svg>\n')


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


os.makedirs(OUT, exist_ok=True)
for theme in range(2, 11):
    for game in range(1, 5):
        svg = waiting_preview(theme, game)
        with open(os.path.join(OUT, f'gam{theme:02d}{game}.svg'), 'w', encoding='utf-8') as f:
            f.write(svg)
