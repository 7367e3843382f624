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
}


def find_binary(given):
    if given:
        return given
    if os.environ.get("QUILLFERN"):
        return os.environ["QUILLFERN"]
    found = [p for p in glob.glob(os.path.join(ROOT, "build", "*", "quillfern")) if os.access(p, os.X_OK)]
    return max(found, key=os.path.getmtime) if found else None


def scenes():
    return sorted(os.path.splitext(os.path.basename(p))[0] for p in glob.glob(os.path.join(ROOT, "data", "scenes", "*.json")))


def shoot(binary, name, scene, steps, out_dir):
    work = tempfile.mkdtemp(prefix="qf-shot-")
    try:
        png = os.path.join(out_dir, name + ".png")
        lines = [f"scene {json.dumps(scene)}"] + steps + [f"screenshot {json.dumps(png)}", "expect placeholders == 0"]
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
