#!/usr/bin/env python3
"""Writes assets/Data/TutorialMiniBoards.json: the demonstration boards of the tutorial pages.

Each board is 7 x 5. The blocks of the page's kind form one line with one block out of place; a
single swap of that block puts it into the line. Every other cell is filled with the other kinds,
with a fixed seed, so that the layout holds no line of three and no square of four of a kind (the
board would break it at once). The stored form is the board's own: one entry per cell, column by
column, the kind by its value.

Run: python3 scripts/tutorial-mini-boards.py
"""
import json
import os
import random

KINDS = {"A": 0, "B": 1, "S": 2, "P": 3, "G": 4}
COLUMNS, ROWS = 7, 5

# page -> (kind letter, cells of the line [(column, row)], the line cell left empty, where its block waits)
PAGES = {
    "DefaultBlockMatch_0": ("A", [(2, 2), (3, 2), (4, 2)], (3, 2), (3, 3)),
    "DefaultBlockMatch_1": ("B", [(3, 1), (3, 2), (3, 3)], (3, 2), (2, 2)),
    "BlockPower_0": ("A", [(1, 2), (2, 2), (3, 2), (4, 2)], (3, 2), (3, 1)),
    "BlockPower_1": ("S", [(2, 1), (3, 1), (4, 1), (5, 1), (6, 1)], (4, 1), (4, 2)),
    "DefenceAndCancel_1": ("G", [(2, 3), (3, 3), (4, 3)], (2, 3), (2, 2)),
    "EnemyAttack_0": ("S", [(3, 1), (4, 1), (5, 1)], (5, 1), (5, 2)),
    "EventRoom_Ore_0": ("P", [(1, 0), (1, 1), (1, 2)], (1, 1), (0, 1)),
    "EventRoom_Food_0": ("G", [(4, 2), (5, 2), (6, 2)], (4, 2), (4, 1)),
    "EventRoom_Chest_0": ("B", [(2, 2), (3, 2), (4, 2), (5, 2)], (3, 2), (3, 3)),
}


def has_match(grid):
    for c in range(COLUMNS):
        for r in range(ROWS):
            k = grid[c][r]
            if k is None:
                continue
            if c + 2 < COLUMNS and grid[c + 1][r] == k and grid[c + 2][r] == k:
                return True
            if r + 2 < ROWS and grid[c][r + 1] == k and grid[c][r + 2] == k:
                return True
            if c + 1 < COLUMNS and r + 1 < ROWS and grid[c + 1][r] == k and grid[c][r + 1] == k and grid[c + 1][r + 1] == k:
                return True
    return False


def build(name, kind, line, gap, waiting, rng):
    if abs(gap[0] - waiting[0]) + abs(gap[1] - waiting[1]) != 1:
        raise SystemExit(f"{name}: the waiting block is not next to its place in the line")
    others = [k for k in KINDS if k != kind]
    for _ in range(10000):
        grid = [[None] * ROWS for _ in range(COLUMNS)]
        for c, r in line:
            if (c, r) != gap:
                grid[c][r] = kind
        grid[waiting[0]][waiting[1]] = kind
        ok = True
        for c in range(COLUMNS):
            for r in range(ROWS):
                if grid[c][r] is not None:
                    continue
                choices = others[:]
                rng.shuffle(choices)
                for k in choices:
                    grid[c][r] = k
                    if not has_match(grid):
                        break
                else:
                    ok = False
        if not ok or has_match(grid):
            continue
        # The swap must make the line (and the block it trades places with must not be the kind).
        swapped = [col[:] for col in grid]
        swapped[gap[0]][gap[1]], swapped[waiting[0]][waiting[1]] = kind, grid[gap[0]][gap[1]]
        if all(swapped[c][r] == kind for c, r in line):
            return grid
    raise SystemExit(f"{name}: no layout found")


def main():
    rng = random.Random(20261225)
    boards = []
    for name, (kind, line, gap, waiting) in PAGES.items():
        grid = build(name, kind, line, gap, waiting, rng)
        boards.append({
            "page": name,
            "hintTarget": KINDS[kind],
            "horizonCount": COLUMNS,
            "verticalCount": ROWS,
            "preset": [{"x": c, "y": r, "blockType": KINDS[grid[c][r]]} for c in range(COLUMNS) for r in range(ROWS)],
        })
    out = os.path.join(os.path.dirname(__file__), "..", "assets", "Data", "TutorialMiniBoards.json")
    with open(out, "w", encoding="utf-8") as f:
        f.write("{\n \"boards\": [\n")
        for i, b in enumerate(boards):
            cells = ",\n    ".join(json.dumps(p, separators=(",", ":")) for p in b["preset"])
            f.write(f"  {{\n   \"page\": \"{b['page']}\",\n   \"hintTarget\": {b['hintTarget']},\n"
                    f"   \"horizonCount\": {b['horizonCount']},\n   \"verticalCount\": {b['verticalCount']},\n"
                    f"   \"preset\": [\n    {cells}\n   ]\n  }}{',' if i + 1 < len(boards) else ''}\n")
        f.write(" ]\n}\n")


if __name__ == "__main__":
    main()
