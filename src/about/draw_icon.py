#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the About box icon, rowstaking.xpm: a theodolite on its tripod beside a flagged
right-of-way stake, 32 x 32 pixels in the 16 standard colours. Run it from this folder after
changing the picture."""

SIZE = 32
PALETTE = {  # key: (name in the XPM, colour)
    ".": "None",
    "k": "#000000", "m": "#800000", "g": "#008000", "o": "#808000",
    "n": "#000080", "t": "#008080", "s": "#C0C0C0", "d": "#808080",
    "r": "#FF0000", "l": "#00FF00", "y": "#FFFF00", "b": "#0000FF",
    "a": "#00FFFF", "w": "#FFFFFF",
}

grid = [["."] * SIZE for _ in range(SIZE)]


def put(x, y, c):
    if 0 <= x < SIZE and 0 <= y < SIZE:
        grid[y][x] = c


def rect(x0, y0, x1, y1, c):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            put(x, y, c)


def line(x0, y0, x1, y1, c):
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        put(x0, y0, c)
        if x0 == x1 and y0 == y1:
            return
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


# Ground.
rect(0, 30, 31, 31, "g")
rect(0, 29, 31, 29, "l")

# Tripod: three wooden legs from the head down to black shoes.
for foot in (2, 11, 19):
    line(10, 18, foot, 29, "m")
    line(11, 18, foot + 1, 29, "m")
    put(foot, 29, "k")
    put(foot + 1, 29, "k")
rect(6, 16, 15, 17, "d")  # tripod head
rect(7, 15, 14, 15, "k")  # levelling base

# Theodolite: yellow standards, grey body, black telescope with a cyan lens.
rect(7, 8, 8, 14, "y")
rect(13, 8, 14, 14, "y")
rect(9, 10, 12, 14, "d")
rect(9, 11, 12, 11, "s")
rect(3, 6, 17, 8, "k")
rect(4, 7, 16, 7, "d")
rect(2, 5, 3, 9, "k")
put(2, 7, "a")
rect(18, 6, 18, 8, "a")
rect(9, 3, 12, 5, "b")  # sighting collimator
put(10, 4, "w")

# Stake: a pointed wooden stake driven at the right-of-way line, with red flagging.
rect(24, 10, 26, 27, "o")
rect(24, 10, 24, 27, "y")
rect(25, 28, 25, 29, "o")
rect(23, 9, 27, 9, "k")
for y, (x0, x1) in enumerate([(27, 31), (27, 30), (27, 31), (27, 29)], start=10):
    rect(x0, y, x1, y, "r")
rect(24, 16, 26, 17, "w")  # station mark written on the stake
put(25, 16, "n")

used = sorted({c for row in grid for c in row})
assert len(used) <= 16, used
with open("rowstaking.xpm", "w", encoding="ascii") as out:
    out.write("/* XPM */\n")
    out.write("static const char* const rowstaking_xpm[] = {\n")
    out.write(f'"{SIZE} {SIZE} {len(used)} 1",\n')
    for c in used:
        out.write(f'"{c} c {PALETTE[c]}",\n')
    out.write(",\n".join('"' + "".join(row) + '"' for row in grid))
    out.write("};\n")
