"""Building blocks the scene and prefab generators share: paths, the single services, the object builder and writing or checking their output."""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENES = os.path.join(ROOT, "data", "scenes")
PREFABS_DIR = os.path.join(ROOT, "data", "prefabs")

# The single services every scene places first, as prefabs.
SERVICES = ["Economy", "Catalogue", "Sound Manager", "Achievements", "Ads", "Bundle Downloader"]


def service_objects():
    return [{"prefab": s} for s in SERVICES]


def obj(name, size=None, pos=(0, 0), components=None, children=None, active=True, scale=None, rotation=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if size is not None:
        o["size"] = [round(size[0], 2), round(size[1], 2)]
    t = {}
    if tuple(pos) != (0, 0):
        t["position"] = [round(pos[0], 2), round(pos[1], 2)]
    if scale is not None:
        t["scale"] = scale
    if rotation is not None:
        t["rotation"] = rotation
    if t:
        o["transform"] = t
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def write_or_check(outputs, check):
    """Writes each (label, path, document) as indented JSON, or with check only compares; returns
    the labels of the files that differ from what would be written."""
    differ = []
    for label, path, doc in outputs:
        text_out = json.dumps(doc, indent=1, ensure_ascii=False) + "\n"
        if check:
            old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
            if old != text_out:
                differ.append(label)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text_out)
    return differ
