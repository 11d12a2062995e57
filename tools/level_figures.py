#!/usr/bin/env python3
"""Print the figures of the built-in levels and compare them with the level table.

Reads src/world/levels/Level1.inc .. Level8.inc (one C++ string literal per row,
the first literal being row 6) and checks every figure the game's level table
fixes: rows, columns used, start, diamonds, spirits, transporters and their
destinations, keys, skulls, rocks, and the particular arrangements of levels 3, 6
and 8. Exits with status 1 on any mismatch, so it can guard the level files.

Usage: tools/level_figures.py [LEVEL_DIR]
"""

import os
import re
import sys
from collections import deque

ALPHABET = set(" #{}=()efdO$%@-123456789ABCDEFGHI<>R")
MAX_TEXT = 72
FIRST_ROW = 6
# Cells a rock or the player cannot pass: the wall ring of a level is built of these.
SOLID = set("#{}=()$%")


def Expected():
    """The level table. Transporters: digit -> (cells or cell count, destination)."""
    return {
        1: dict(rows=15, width=44, height=25, cols=(8, 40), start=(9, 7),
                d=39, safes=12, cages=0, left=0, right=0, transporters={},
                keys=1, skulls=0, rocks=14),
        2: dict(rows=20, width=78, height=30, cols=(6, 72), start=(39, 15),
                d=159, safes=11, cages=2, left=2, right=0,
                transporters={1: ([(39, 24)], (7, 17)), 2: ([(11, 22)], (7, 15))},
                keys=1, skulls=0, rocks=52),
        3: dict(rows=20, width=78, height=30, cols=(5, 71), start=(19, 21),
                d=231, safes=70, cages=6, left=5, right=1, transporters={},
                keys=1, skulls=2, rocks=147,
                players=[(45, 10), (52, 10), (20, 14), (19, 21)]),
        4: dict(rows=36, width=50, height=50, cols=(7, 42), start=(9, 12),
                d=103, safes=5, cages=5, left=0, right=5,
                transporters={1: ([(30, 20)], (13, 25))},
                keys=1, skulls=5, rocks=49),
        5: dict(rows=35, width=70, height=50, cols=(6, 56), start=(31, 7),
                d=1144, safes=0, cages=0, left=0, right=0, transporters={},
                keys=0, skulls=0, rocks=424),
        6: dict(rows=40, width=65, height=55, cols=(12, 48), start=(31, 23),
                d=179, safes=10, cages=13, left=7, right=6,
                transporters={1: ([(28, 23)], (37, 27)), 2: ([(31, 21)], (22, 30)),
                              3: ([(34, 23)], (47, 42)), 4: (14, (23, 23)),
                              5: (1, (29, 24)), 6: ([(31, 25)], (13, 27)),
                              7: (1, (24, 20)), 8: (10, (24, 39))},
                keys=1, skulls=8, rocks=95),
        7: dict(rows=20, width=45, height=30, cols=(15, 33), start=(24, 17),
                d=34, safes=23, cages=6, left=4, right=2, transporters={},
                keys=1, skulls=0, rocks=33),
        8: dict(rows=51, width=32, height=62, cols=(6, 32), start=(13, 10),
                d=131, safes=19, cages=10, left=7, right=3,
                transporters={1: ([(13, 8)], (15, 23)),
                              2: ([(32, 6), (30, 26), (19, 53)], (29, 23))},
                keys=1, skulls=18, rocks=36),
    }


LITERAL = re.compile(r'^"([^"\\]*)",\s*(//.*)?$')


def ReadTexts(path):
    """Row texts of one level file, and the format problems met on the way."""
    texts, problems = [], []
    with open(path, encoding="ascii", errors="replace") as source:
        for number, line in enumerate(source, 1):
            stripped = line.strip()
            if not stripped or stripped.startswith("//"):
                continue
            match = LITERAL.match(stripped)
            if match is None:
                problems.append("line %d is not one string literal and a comma" % number)
                continue
            texts.append(match.group(1))
    return texts, problems


class Level:
    def __init__(self, texts):
        self.texts = texts
        self.cells = {}
        for index, text in enumerate(texts):
            for offset, code in enumerate(text):
                if code != " ":
                    self.cells[(offset + 1, FIRST_ROW + index)] = code

    def Where(self, code):
        return sorted((cell for cell, c in self.cells.items() if c == code),
                      key=lambda cell: (cell[1], cell[0]))

    def Count(self, code):
        return sum(1 for c in self.cells.values() if c == code)

    def Figures(self):
        columns = [x for x, _ in self.cells]
        players = self.Where("R")
        transporters = {}
        for digit in range(1, 10):
            cells = self.Where(str(digit))
            letter = chr(ord("A") + digit - 1)
            targets = self.Where(letter)
            if cells or targets:
                # The scan keeps the last occurrence of a destination letter.
                transporters[digit] = (cells, targets[-1] if targets else None)
        return dict(
            rows=len(self.texts),
            cols=(min(columns), max(columns)) if columns else None,
            start=players[-1] if players else None,
            players=players,
            d=self.Count("d"), safes=self.Count("$"), cages=self.Count("%"),
            left=self.Count("<"), right=self.Count(">"),
            transporters=transporters,
            keys=self.Count("-"), skulls=self.Count("@"), rocks=self.Count("O"),
            illegal=sorted({c for c in self.cells.values() if c not in ALPHABET}),
            long=[FIRST_ROW + i for i, t in enumerate(self.texts) if len(t) > MAX_TEXT],
        )


def Describe(number, figures):
    out = ["Level %d" % number]
    out.append("  rows %d (%d-%d), columns used %s" % (
        figures["rows"], FIRST_ROW, FIRST_ROW + figures["rows"] - 1, figures["cols"]))
    out.append("  start %s (R cells %s)" % (figures["start"], figures["players"]))
    total = figures["d"] + figures["safes"] + figures["cages"]
    out.append("  diamonds %d = %d d + %d $ + %d %%" % (
        total, figures["d"], figures["safes"], figures["cages"]))
    out.append("  spirits %d < / %d >" % (figures["left"], figures["right"]))
    for digit, (cells, target) in sorted(figures["transporters"].items()):
        out.append("  transporter %d x%d %s -> %s %s" % (
            digit, len(cells), cells, chr(ord("A") + digit - 1), target))
    out.append("  keys %d, skulls %d, rocks %d" % (
        figures["keys"], figures["skulls"], figures["rocks"]))
    if figures["illegal"]:
        out.append("  illegal characters %r" % figures["illegal"])
    if figures["long"]:
        out.append("  texts longer than %d in rows %s" % (MAX_TEXT, figures["long"]))
    return "\n".join(out)


def CompareTransporters(expected, found, mismatches):
    for digit in sorted(set(expected) | set(found)):
        if digit not in expected:
            mismatches.append("transporter %d is not in the table" % digit)
            continue
        if digit not in found:
            mismatches.append("transporter %d is missing" % digit)
            continue
        wantCells, wantTarget = expected[digit]
        cells, target = found[digit]
        if isinstance(wantCells, int):
            if len(cells) != wantCells:
                mismatches.append("transporter %d has %d cells, not %d" % (digit, len(cells), wantCells))
        elif sorted(cells) != sorted(wantCells):
            mismatches.append("transporter %d cells %s, not %s" % (digit, cells, wantCells))
        if target != wantTarget:
            mismatches.append("destination of %d at %s, not %s" % (digit, target, wantTarget))


def Connected(cells):
    """True when the cells form one block, neighbours touching by side or corner."""
    cells = set(cells)
    if not cells:
        return False
    seen, queue = set(), deque([next(iter(cells))])
    while queue:
        x, y = queue.popleft()
        if (x, y) in seen:
            continue
        seen.add((x, y))
        for near in ((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            if near in cells and near not in seen:
                queue.append(near)
    return seen == cells


def CheckArrangements(number, level, want, mismatches):
    cells = level.cells
    # Everything but level 3's outer wall column stays inside the level area.
    left = 5 if number == 3 else 6
    bottom = want["height"] - 3
    for (x, y), code in cells.items():
        if not (left <= x <= want["width"] and FIRST_ROW <= y <= bottom):
            mismatches.append("%r at (%d, %d) lies outside the level area" % (code, x, y))
        if number == 3 and x == 5 and code not in SOLID:
            mismatches.append("column 5 of level 3 holds %r at row %d, not wall" % (code, y))
    if number == 6:
        room = [(x, y) for x in range(28, 35) for y in range(21, 26)
                if x in (28, 34) or y in (21, 25)]
        exits = {(28, 23): "1", (34, 23): "3", (31, 21): "2", (31, 25): "6"}
        for cell in room:
            code = cells.get(cell, " ")
            if cell in exits:
                if code != exits[cell]:
                    mismatches.append("start room exit %s holds %r, not %r" % (cell, code, exits[cell]))
            elif code not in SOLID:
                mismatches.append("start room wall %s holds %r" % (cell, code))
        block = [c for c, code in cells.items() if code in "48" and 36 <= c[1] <= 39]
        fours = sum(1 for c in block if cells[c] == "4")
        eights = sum(1 for c in block if cells[c] == "8")
        if (fours, eights) != (11, 10):
            mismatches.append("rows 36-39 hold %d '4' and %d '8', not 11 and 10" % (fours, eights))
        target = level.Where("H")
        if not Connected(block + target):
            mismatches.append("the 4 and 8 cells of rows 36-39 and H are not one block")
    if number == 8:
        openings = [x for x in range(7, want["width"]) if cells.get((x, FIRST_ROW + want["rows"] - 1), " ") == " "]
        if not openings:
            mismatches.append("the bottom row of level 8 has no opening")


def Check(number, level, want):
    figures = level.Figures()
    mismatches = []
    for name in ("rows", "cols", "start", "d", "safes", "cages", "left", "right",
                 "keys", "skulls", "rocks"):
        wanted = want[name]
        if name == "cols":
            wanted = tuple(wanted)
        if figures[name] != wanted:
            mismatches.append("%s is %s, not %s" % (name, figures[name], wanted))
    if "players" in want and figures["players"] != want["players"]:
        mismatches.append("R cells %s, not %s" % (figures["players"], want["players"]))
    if "players" not in want and len(figures["players"]) != 1:
        mismatches.append("%d R cells, not 1" % len(figures["players"]))
    CompareTransporters(want["transporters"], figures["transporters"], mismatches)
    if figures["illegal"]:
        mismatches.append("illegal characters %r" % figures["illegal"])
    if figures["long"]:
        mismatches.append("texts longer than %d in rows %s" % (MAX_TEXT, figures["long"]))
    CheckArrangements(number, level, want, mismatches)
    return figures, mismatches


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    directory = argv[1] if len(argv) > 1 else os.path.join(here, "..", "src", "world", "levels")
    failed = False
    for number, want in sorted(Expected().items()):
        path = os.path.join(directory, "Level%d.inc" % number)
        if not os.path.exists(path):
            print("Level %d\n  MISMATCH: %s is missing" % (number, path))
            failed = True
            continue
        texts, problems = ReadTexts(path)
        figures, mismatches = Check(number, Level(texts), want)
        print(Describe(number, figures))
        for problem in problems + mismatches:
            print("  MISMATCH: " + problem)
        failed = failed or bool(problems or mismatches)
    print("all figures match" if not failed else "figures differ from the level table")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
