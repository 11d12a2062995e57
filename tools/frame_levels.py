#!/usr/bin/env python3
"""Frames danger alike in levels 2 to 8: the walls around what cannot be undone take
the second wall look, all other walls the first.

What cannot be undone: a transporter (it throws the player out and is gone), a pit
that swallows a crate, and a tube that a rock falls out of at the bottom to come back
in at the top. The 8s of level 6 are the exception: they bring the player back to H,
beside where the ride began, so they keep the plain frame and the 4s among them,
which throw the player out of the block, stand out by theirs.

A wall takes the second look (`=`, and `(` `)` for the rounded walls) when one of the
eight cells around it is such a thing; otherwise the first (`#`, `{` `}`). Level 1
stays exactly as it was given and is not touched.

Level 2 is a cave, not plumbing: its solid rock beyond one cell of wall from any open
cell (and inside the outer wall) is earth, laid in bands two rows thick. No way leads
into it (the wall left around every open cell stands between), so nothing that moves
ever touches it: the level plays exactly as before.

Run from the repository root: /usr/bin/python3 tools/frame_levels.py
The result is deterministic: running it twice changes nothing the second time.
"""
import pathlib
import re

LEVELS = pathlib.Path("src/world/levels")
FIRST_ROW = 6
FLAT = {"#": "#", "=": "#"}
ROUNDED_LEFT = {"{", "("}
ROUNDED_RIGHT = {"}", ")"}
WALLS = set(FLAT) | ROUNDED_LEFT | ROUNDED_RIGHT

# The trenches of level 2 that its crates are pushed into, as (first column, last
# column, row): what drops in there stays.
LEVEL2_PITS = [(20, 50, 16), (25, 35, 19), (30, 70, 24)]
EARTH_BAND_ROWS = 2


def read_rows(path):
    text = path.read_text()
    return text, re.findall(r'^"(.*)",?$', text, re.M)


def cell(rows, x, y):
    row = y - FIRST_ROW
    if row < 0 or row >= len(rows) or x < 1 or x > len(rows[row]):
        return " "
    return rows[row][x - 1]


def one_way_cells(level, rows):
    cells = set()
    for row_index, row in enumerate(rows):
        for column, code in enumerate(row, start=1):
            if code.isdigit() and not (level == 6 and code == "8"):
                cells.add((column, row_index + FIRST_ROW))
    if level == 2:
        for first, last, y in LEVEL2_PITS:
            cells |= {(x, y) for x in range(first, last + 1) if cell(rows, x, y) not in WALLS}
    if level == 8:
        # A tube is open at the bottom (a rock leaves there) or at the top (it comes
        # back there): the open cells up from the bottom row, and down from the top.
        bottom = FIRST_ROW + len(rows) - 1
        for x in range(1, max(map(len, rows)) + 1):
            for ends in (range(bottom, FIRST_ROW - 1, -1), range(FIRST_ROW, bottom + 1)):
                for y in ends:
                    if cell(rows, x, y) != " ":
                        break
                    cells.add((x, y))
    return cells


def banded(rows):
    """Level 2's solid rock turned to bands of earth behind one cell of wall."""
    height = len(rows)
    out = []
    for row_index, row in enumerate(rows):
        y = row_index + FIRST_ROW
        chars = []
        for x, code in enumerate(row, start=1):
            inner = 0 < row_index < height - 1 and 1 < x < len(row)
            solid = all(cell(rows, x + dx, y + dy) in WALLS for dx in (-1, 0, 1) for dy in (-1, 0, 1))
            if inner and code in FLAT and solid:
                code = "e" if (row_index // EARTH_BAND_ROWS) % 2 == 0 else "f"
            chars.append(code)
        out.append("".join(chars))
    return out


def framed(level, rows):
    danger = one_way_cells(level, rows)
    out = []
    for row_index, row in enumerate(rows):
        y = row_index + FIRST_ROW
        chars = []
        for x, code in enumerate(row, start=1):
            near = any((x + dx, y + dy) in danger for dx in (-1, 0, 1) for dy in (-1, 0, 1))
            if code in FLAT:
                code = "=" if near else "#"
            elif code in ROUNDED_LEFT:
                code = "(" if near else "{"
            elif code in ROUNDED_RIGHT:
                code = ")" if near else "}"
            chars.append(code)
        out.append("".join(chars))
    return out


def main():
    for level in range(2, 9):
        path = LEVELS / f"Level{level}.inc"
        text, rows = read_rows(path)
        if level == 2:
            rows = banded(rows)
        new_rows = iter(framed(level, rows))
        path.write_text(re.sub(r'^"(.*)"(,?)$', lambda m: f'"{next(new_rows)}"{m.group(2)}', text, flags=re.M))


if __name__ == "__main__":
    main()
