#!/usr/bin/env python3
"""Writes the SVG of every sock of game 5.3 ("Ponožky do páru") into a folder.

One template, hanging by its cuff, its foot to the lower left: every
combination of a body colour, a pattern and the colour of the heel and toe,
as sock_<body>_<pattern>_<heel>.svg (120x170).

The six body colours are chosen to stay apart for a colour-weak child too:
under a simulated deuteranopia, protanopia or tritanopia (Machado 2009) no
two of them come closer than 21 CIELAB units (blue and purple for a
protanope, red and orange for a deuteranope; see README.md).

usage: socks.py OUTDIR
"""
import os
import sys

BODIES = {  # name: (body colour, a darker shade for the ribs of the cuff, ink of the pattern)
    "red": ("#d81e1e", "#9e1010", "#ffffff"),
    "blue": ("#1f55d6", "#163c99", "#ffffff"),
    "green": ("#12a06a", "#0b6e48", "#ffffff"),
    "yellow": ("#ffd91a", "#c9a400", "#222222"),
    "orange": ("#f57300", "#b05200", "#ffffff"),
    "purple": ("#c65acb", "#8e3a93", "#ffffff"),
}
PATTERNS = ("plain", "stripes", "stripes3", "dots", "checks")
HEELS = {"same": None, "white": "#f4f4f4", "dark": "#4a4a4a"}

# The sock's outline: the leg from the cuff down, the heel at the back (right),
# the foot to the left ending in a rounded toe.
OUTLINE = ("M50 4 H112 V118 Q112 166 70 166 H24 Q4 166 4 146 "
           "Q4 126 24 125 H34 Q50 124 50 104 Z")
HEEL = "M112 116 Q84 122 84 142 Q84 160 92 168 H120 V116 Z"
TOE = "M36 120 Q26 134 28 146 Q28 160 36 170 H0 V120 Z"
CUFF_BOTTOM = 24  # the ribbed cuff runs from the top down to here
STRIPE_H = 12
STRIPE_PITCH = 22


def stripes(n, ink):
    """n bands across the leg, centred on the same line whatever n is."""
    centre = 67
    top0 = centre - (n * STRIPE_PITCH - (STRIPE_PITCH - STRIPE_H)) / 2
    out = []
    for i in range(n):
        y = top0 + i * STRIPE_PITCH
        out.append(f'<rect x="40" y="{y:g}" width="80" height="{STRIPE_H}" fill="{ink}" '
                   f'stroke="#222" stroke-width="1.5"/>')
    return "\n    ".join(out)


def dots(ink):
    out = []
    for row, y in enumerate(range(36, 170, 18)):
        for x in range(8 + (row % 2) * 10, 120, 20):
            out.append(f'<circle cx="{x}" cy="{y}" r="4.8"/>')
    return (f'<g fill="{ink}" stroke="#222" stroke-width="1.2">'
            + "".join(out) + "</g>")


def checks(ink):
    """A checkerboard of 14 px squares in the ink colour."""
    out = []
    size = 14
    for r, y in enumerate(range(CUFF_BOTTOM, 170, size)):
        for c, x in enumerate(range(0, 120, size)):
            if (r + c) % 2 == 0:
                out.append(f"M{x} {y}h{size}v{size}h-{size}Z")
    opacity = 0.75 if ink == "#ffffff" else 0.5
    return f'<path d="{"".join(out)}" fill="{ink}" opacity="{opacity}"/>'


def sock(body, pattern, heel):
    colour, shade, ink = BODIES[body]
    patch = HEELS[heel] or colour
    pat = {
        "plain": "",
        "stripes": stripes(2, ink),
        "stripes3": stripes(3, ink),
        "dots": dots(ink),
        "checks": checks(ink),
    }[pattern]
    ribs = "".join(f"M{x} 8 V{CUFF_BOTTOM - 3}" for x in range(58, 112, 8))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="120" height="170" viewBox="0 0 120 170">
  <!-- game 5.3: a {body} sock, {pattern}, heel and toe {heel} (made by socks.py) -->
  <defs><clipPath id="sock"><path d="{OUTLINE}"/></clipPath></defs>
  <path d="{OUTLINE}" fill="{colour}"/>
  <g clip-path="url(#sock)">
    {pat}
    <path d="{HEEL}" fill="{patch}" stroke="#222" stroke-width="2.5"/>
    <path d="{TOE}" fill="{patch}" stroke="#222" stroke-width="2.5"/>
    <rect x="40" y="0" width="80" height="{CUFF_BOTTOM}" fill="{colour}" stroke="#222" stroke-width="2.5"/>
    <path d="{ribs}" stroke="{shade}" stroke-width="3" stroke-linecap="round"/>
  </g>
  <path d="{OUTLINE}" fill="none" stroke="#222" stroke-width="3" stroke-linejoin="round"/>
</svg>
"""


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for body in BODIES:
        for pattern in PATTERNS:
            for heel in HEELS:
                with open(os.path.join(out, f"sock_{body}_{pattern}_{heel}.svg"), "w") as f:
                    f.write(sock(body, pattern, heel))


if __name__ == "__main__":
    main()
