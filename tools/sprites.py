#!/usr/bin/env python3
"""Lists every sprite name the scene and prefab files use, and which of them have art.

The sprite fields of each component class come from `quillfern --dump sprite-fields`
(the binary knows its field types); without a built binary, fields whose name contains
"sprite" are taken instead. Art is data/sprites/<name>.<ext> or a bundle's sprites/ folder.

    tools/sprites.py                 # table of every sprite: art file or MISSING, and where used
    tools/sprites.py --missing       # only the sprites that still need art
    tools/sprites.py --json          # one JSON line per sprite
    tools/sprites.py --quillfern build/release/quillfern
Exit code 0; with --strict, 1 when any sprite has no art.
"""

import argparse
import glob
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART_EXTENSIONS = (".png", ".svg", ".webp", ".jpg", ".jpeg")


def find_binary(given):
    if given:
        return given
    if os.environ.get("QUILLFERN"):
        return os.environ["QUILLFERN"]
    found = [p for p in glob.glob(os.path.join(ROOT, "build", "*", "quillfern")) if os.access(p, os.X_OK)]
    return max(found, key=os.path.getmtime) if found else None


def sprite_fields(binary):
    """{class: set(field names)} from the binary, or None to fall back on names."""
    if not binary:
        return None
    try:
        out = subprocess.run([binary, "--dump", "sprite-fields"], capture_output=True, text=True, timeout=60,
                             env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"), check=True).stdout
    except (OSError, subprocess.SubprocessError) as e:
        print(f"sprites.py: cannot ask {binary} for sprite fields ({e}); guessing by field name", file=sys.stderr)
        return None
    fields = {}
    for line in out.splitlines():
        if line.strip():
            entry = json.loads(line)
            fields[entry["class"]] = set(entry["fields"])
    return fields


def is_sprite_field(fields, cls, name):
    if fields is None:
        return "sprite" in name.lower()
    return name in fields.get(cls, ())


def names_in(value):
    if isinstance(value, str):
        return [value]
    if isinstance(value, list):
        return [v for v in value if isinstance(v, str)]
    return []


def walk(obj, fields, found):
    """Collects (sprite name) from one object of a scene or prefab file and its children."""
    if not isinstance(obj, dict):
        return
    for comp in obj.get("components", []) or []:
        cls = comp.get("class", "")
        for name, value in (comp.get("fields") or {}).items():
            if is_sprite_field(fields, cls, name):
                found.extend(names_in(value))
    for o in obj.get("overrides", []) or []:
        if "component" in o and is_sprite_field(fields, o.get("component", ""), o.get("field", "")):
            found.extend(names_in(o.get("value")))
    for child in obj.get("children", []) or []:
        walk(child, fields, found)


def data_folders(data):
    """The game's data folder and every bundle folder inside it (a folder with scenes/)."""
    folders = [data]
    for entry in sorted(os.listdir(data)):
        path = os.path.join(data, entry)
        if entry not in ("scenes", "prefabs", "sprites") and os.path.isdir(os.path.join(path, "scenes")):
            folders.append(path)
    return folders


def main():
    ap = argparse.ArgumentParser(description="List the sprites scene files use and which have art.")
    ap.add_argument("--data", default=os.path.join(ROOT, "data"), help="the data folder (default: data/)")
    ap.add_argument("--quillfern", help="the quillfern binary to ask for sprite fields")
    ap.add_argument("--missing", action="store_true", help="list only sprites without art")
    ap.add_argument("--json", action="store_true", help="one JSON line per sprite")
    ap.add_argument("--strict", action="store_true", help="exit 1 when a sprite has no art")
    args = ap.parse_args()

    binary = find_binary(args.quillfern)
    if not binary:
        print("sprites.py: no quillfern binary found; fields are guessed by name", file=sys.stderr)
    fields = sprite_fields(binary)

    used = {}  # sprite -> set of files
    art = {}   # sprite -> art file
    for folder in data_folders(args.data):
        sprites_dir = os.path.join(folder, "sprites")
        if os.path.isdir(sprites_dir):
            for f in sorted(os.listdir(sprites_dir)):
                stem, ext = os.path.splitext(f)
                if ext.lower() in ART_EXTENSIONS:
                    art.setdefault(stem, os.path.relpath(os.path.join(sprites_dir, f), args.data))
        for kind in ("scenes", "prefabs"):
            for path in sorted(glob.glob(os.path.join(folder, kind, "*.json"))):
                rel = os.path.relpath(path, args.data)
                try:
                    with open(path, encoding="utf-8") as fh:
                        doc = json.load(fh)
                except (OSError, ValueError) as e:
                    print(f"sprites.py: skipping {rel}: {e}", file=sys.stderr)
                    continue
                found = []
                for obj in doc.get("objects", [doc]) if isinstance(doc, dict) else []:
                    walk(obj, fields, found)
                for name in found:
                    used.setdefault(name, set()).add(rel)

    missing = 0
    width = max([len(n) for n in used] + [6])
    for name in sorted(used):
        file = art.get(name)
        missing += file is None
        if args.missing and file:
            continue
        if args.json:
            print(json.dumps({"sprite": name, "art": file, "usedIn": sorted(used[name])}))
        else:
            print(f"{name:<{width}}  {file or 'MISSING':<40}  {', '.join(sorted(used[name]))}")
    if not args.json:
        print(f"{len(used)} sprites used, {len(used) - missing} with art, {missing} missing", file=sys.stderr)
    return 1 if args.strict and missing else 0


if __name__ == "__main__":
    sys.exit(main())
