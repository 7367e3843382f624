#!/usr/bin/env python3
"""Writes the regular restaurants' level document, data/resources/GameData.json.

    tools/make_levels.py            # write it
    tools/make_levels.py --check    # exit 1 when the committed file differs

Until the first restaurant's kitchen ships, the document holds one placeholder level: level 1,
three jobs of restaurant 1's dishes, so a new player's first node opens its target screen.
Restaurants replace LEVELS with their own generated levels. The output is committed and must
pass `quillfern --check-levels data/resources/GameData.json`.
"""

import argparse
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "resources", "GameData.json")


def job(coins, key, customers, time=90, side=0):
    return [{"Time": time, "Dishes": 0, "Thumbs Up": 0, "Coins": coins, "Key": key, "Customer Time": 40,
             "Side Target Number": side, "GP_NO": 0, "Unlock Items": [], "Customers": customers}]


# Level number -> its three jobs. The key sits on the first job, so a new player earns it at once.
LEVELS = {
    1: [
        job(30, 1, [["T1_A1"], ["T1_B1"], ["T1_A1"], ["T1_B1"]]),
        job(45, 0, [["T1_A1"], ["T1_B1", "T1_A1"], ["T1_B1"], ["T1_A1"], ["T1_B1"]]),
        job(60, 0, [["T1_A1", "T1_B1"], ["T1_B1"], ["T1_A1"], ["T1_A1", "T1_B1"], ["T1_B1"], ["T1_A1"]]),
    ],
}


def document():
    last = max(LEVELS)
    return [[LEVELS.get(n, []) if n else [] for n in range(last + 1)]]


def render():
    levels = document()[0]
    lines = ["[["]
    for i, level in enumerate(levels):
        end = "," if i < len(levels) - 1 else ""
        if not level:
            lines.append("  []" + end)
            continue
        lines.append("  [")
        for j, jb in enumerate(level):
            lines.append("    " + json.dumps(jb, ensure_ascii=False) + ("," if j < len(level) - 1 else ""))
        lines.append("  ]" + end)
    lines.append("]]")
    return "\n".join(lines) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    text = render()
    if args.check:
        old = open(OUT, encoding="utf-8").read() if os.path.exists(OUT) else None
        if old != text:
            print("out of date: " + OUT, file=sys.stderr)
            return 1
        return 0
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
