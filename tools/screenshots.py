#!/usr/bin/env python3
"""Renders headless screenshots of every scene into docs/screenshots/ (run it whenever a scene changes).

Each shot is a short play script: it starts on a fresh save, loads its scene, plays the steps in
SHOTS (taps, the back key, time) and saves the canvas as docs/screenshots/<name>.png, then checks
that no sprite was drawn as a placeholder. Every scene under data/scenes/ gets at least one shot,
so a new scene is pictured without an edit here; add a row to SHOTS to picture a dialog or a
later moment of a scene.

    tools/screenshots.py                          # every shot, with the newest built binary
    tools/screenshots.py --only main-menu         # just the named shots
    tools/screenshots.py --check                  # render to a temporary folder, write nothing
    tools/screenshots.py --quillfern build/release/quillfern
Exit code 0 when every shot was made with no placeholder, 1 otherwise.
"""

import argparse
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile

from sprites import find_binary

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "docs", "screenshots")

ACCEPT = 'tap "Canvas/Consent Backdrop/Consent Dialog/Accept"'

# name -> (scene, steps after loading it)
SHOTS = {
    "main-menu-consent": ("Main Menu", ["advance 1"]),
    "main-menu": ("Main Menu", [ACCEPT, "advance 2"]),
    "main-menu-settings": ("Main Menu", [ACCEPT, "advance 2", "tap Canvas/Settings", "advance 1"]),
    "main-menu-help": ("Main Menu", [ACCEPT, "advance 2", "tap Canvas/Settings", "advance 1",
                                     "tap Canvas/Settings/Help", "advance 1"]),
    "main-menu-support": ("Main Menu", [ACCEPT, "advance 2", "tap Canvas/Settings", "advance 1",
                                        "tap Canvas/Settings/Help", "advance 1",
                                        'tap "Canvas/Settings Backdrop/Settings Dialog/Write To Us"', "advance 1"]),
    "main-menu-exit": ("Main Menu", [ACCEPT, "advance 2", "back", "advance 1"]),
    "loading": ("Loading", ["advance 0.5"]),
    "test-kitchen": ("Test Kitchen", ["advance 3"]),
    "test-kitchen-paused": ("Test Kitchen", ["advance 3", 'tap "Canvas/Top Bar/Pause Button"', "advance 0.6"]),
    "test-kitchen-exit": ("Test Kitchen", ["back", "advance 0.6"]),
    "test-kitchen-results": ("Test Kitchen", ["advance 9"]),
    "demo": ("Demo", ["tap Canvas/Tap Button"]),
    "table-1": ("Table 1", ["advance 5", 'tap "Kitchen/Stations/Table1 Octopus Crate/Table1 Octopus"', "advance 2.5"]),
    "table-1-plated": ("Table 1", ["advance 5"] + [
        'tap "Kitchen/Stations/Table1 Octopus Crate/Table1 Octopus"', "advance 6",
        'tap "Kitchen/Stations/Table1 Octopus Stove 1/Table1 Octopus"', "advance 1"]),
    "table-1-paused": ("Table 1", ["advance 6", 'tap "Canvas/Top Bar/Pause Button"', "advance 0.6"]),
    "table-1-exit": ("Table 1", ["advance 4", "back", "advance 0.6"]),
    # Level 2 left alone: every customer leaves, the warning offers more, and No ends the job.
    "table-1-warning": ("Table 1", ["advance 70"]),
    "table-1-failed": ("Table 1", ["advance 70", 'tap "Canvas/Warning Backdrop/Warning/No"', "advance 3"]),
    "table-1-results": ("Table 1", ["advance 5"] + [step for line in ("Octopus", "Cuttle Fish", "Octopus", "Octopus") for step in (
        f'tap "Kitchen/Stations/Table1 {line} Crate/Table1 {line}"', "advance 6",
        f'tap "Kitchen/Stations/Table1 {line} Stove 1/Table1 {line}"', "advance 1",
        f'tap "Kitchen/Stations/Table1 {line} Plate Place 1/Table1 {line} Plate 1"', "advance 3")] + ["advance 7"]),
    # The guided first job: the second step, on the cooked octopus.
    "table-1-guided": ("Table 1", ["advance 4", 'tap "Kitchen/Stations/Table1 Octopus Crate/Table1 Octopus"', "advance 6.4"]),
    # Level 2's third job, whose side rule is shown once at its start.
    "table-1-side-target-hint": ("Table 1", ["advance 1"]),
    # The candy button with no candy left, on a save past level 14 where it shows.
    "table-1-candy": ("Table 1", ["advance 1", 'tap "Canvas/Treat Bar/Candy Button"', "advance 0.6"]),
}

# The reward wheel opens by itself on a map with no cooldown running; a route closes it first.
CLOSE_WHEEL = ['tap "Canvas/Wheel Backdrop/Wheel Dialog/Close"', "advance 0.6"]

# A kitchen is played from its map: node 1's Play loads it with level 1's first job, as a player
# reaches it. Shots of such a scene start with these steps on the map instead of loading it bare.
ROUTES = {
    "Table 1": ("Level Map From Table 1 to 4", ["advance 1", *CLOSE_WHEEL, "tap Canvas/Map View/Column/1", "advance 0.5",
                                                 'tap "Canvas/Target Backdrop/Target Screen/Play"', "advance 1"]),
}
# Shots that need a later level: level 1 won with its key first (as the kitchen stores it), then
# node 2. Level 1 is the guided level, where the pause button stays off.
LEVEL_2 = ("Level Map From Table 1 to 4", [
    "pref set int LevelNumber 1", "pref set int GotKeyOfLevel1 1", "pref set int LevelNumberSubLevelsOfResturent1 1",
    'scene "Level Map From Table 1 to 4"', "advance 1", *CLOSE_WHEEL, "tap Canvas/Map View/Column/2", "advance 0.5",
    'tap "Canvas/Target Backdrop/Target Screen/Play"', "advance 1"])
# Level 2's third job, which has a side rule.
LEVEL_2_JOB_3 = ("Level Map From Table 1 to 4", [
    "pref set int LevelNumber 1", "pref set int LevelNumberSubLevelsOfResturent2 3",
    'scene "Level Map From Table 1 to 4"', "advance 1", *CLOSE_WHEEL, "tap Canvas/Map View/Column/2", "advance 0.5",
    'tap "Canvas/Target Backdrop/Target Screen/Play"', "advance 1"])
# Level 3 replayed on a save past level 14, whose first-job candies were given and spent.
PAST_LEVEL_14 = ("Level Map From Table 1 to 4", [
    "pref set int LevelNumber 15", "pref set int KeyValueOfResturent 30", "pref set int IsByDefaultCandiesGiven 1",
    'scene "Level Map From Table 1 to 4"', "advance 1", *CLOSE_WHEEL, "tap Canvas/Map View/Column/3", "advance 0.5",
    'tap "Canvas/Target Backdrop/Target Screen/Play"', "advance 1"])
SHOT_ROUTES = {"table-1-paused": LEVEL_2, "table-1-warning": LEVEL_2, "table-1-failed": LEVEL_2,
               "table-1-side-target-hint": LEVEL_2_JOB_3, "table-1-candy": PAST_LEVEL_14}


def scenes():
    return sorted(os.path.splitext(os.path.basename(p))[0] for p in glob.glob(os.path.join(ROOT, "data", "scenes", "*.json")))


def shoot(binary, name, scene, steps, out_dir):
    work = tempfile.mkdtemp(prefix="qf-shot-")
    try:
        png = os.path.join(out_dir, name + ".png")
        start, route = SHOT_ROUTES.get(name) or ROUTES.get(scene, (scene, []))
        lines = ([f"scene {json.dumps(start)}"] + route + (["tree", f"expect scene == {json.dumps(scene)}"] if route else []) +
                 steps + [f"screenshot {json.dumps(png)}", "expect placeholders == 0"])
        script = os.path.join(work, "shot.qfs")
        with open(script, "w", encoding="utf-8") as fh:
            fh.write("\n".join(lines) + "\n")
        run = subprocess.run([binary, "--headless", "--script", script, "--save-dir", os.path.join(work, "save"),
                              "--seed", "1"], capture_output=True, text=True, timeout=120,
                             env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0", SDL_AUDIODRIVER="dummy"))
        if run.returncode != 0:
            failed = [l for l in run.stdout.splitlines() if '"ok":false' in l.replace(" ", "")]
            print(f"screenshots.py: {name}: failed ({run.returncode}) {failed[-1] if failed else run.stderr.strip()[-400:]}",
                  file=sys.stderr)
            return False
        return True
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description="Headless screenshots of every scene into docs/screenshots/.")
    ap.add_argument("--quillfern", help="the quillfern binary")
    ap.add_argument("--only", nargs="*", help="only these shots")
    ap.add_argument("--check", action="store_true", help="render into a temporary folder and write nothing")
    args = ap.parse_args()
    binary = find_binary(args.quillfern)
    if not binary:
        print("screenshots.py: no quillfern binary found (build first, or pass --quillfern)", file=sys.stderr)
        return 1
    shots = dict(SHOTS)
    pictured = {scene for scene, _ in shots.values()}
    for scene in scenes():
        if scene not in pictured:
            shots[scene.lower().replace(" ", "-")] = (scene, ["advance 1"])
    for scene, _ in shots.values():
        if scene not in scenes():
            print(f"screenshots.py: no scene named {scene!r}", file=sys.stderr)
            return 1
    if args.only:
        shots = {n: s for n, s in shots.items() if n in args.only}
    out_dir = tempfile.mkdtemp(prefix="qf-shots-") if args.check else OUT
    os.makedirs(out_dir, exist_ok=True)
    ok = 0
    try:
        for name, (scene, steps) in shots.items():
            ok += shoot(binary, name, scene, steps, out_dir)
    finally:
        if args.check:
            shutil.rmtree(out_dir, ignore_errors=True)
    print(f"screenshots.py: {ok} of {len(shots)} shots" + ("" if args.check else f" in {os.path.relpath(out_dir, ROOT)}"))
    return 0 if ok == len(shots) else 1


if __name__ == "__main__":
    sys.exit(main())
