#!/usr/bin/env python3
"""Copies the display font, Fredoka SemiBold (SIL Open Font Licence 1.1), into data/fonts/.

The font comes from the npm package PACKAGE at the pinned VERSION, fetched with `npm pack` and
checked against its pinned sha512 before anything is read from it. The output (the font and its
licence, data/fonts/OFL.txt) is committed, so building and playing need neither npm nor the
network; run this only to change the font.

    tools/fonts.py                  # fetch the pinned package and write data/fonts/
    tools/fonts.py --tarball FILE   # use a package tarball already on disk (still checked)

FILES maps each file written under data/fonts/ to its path inside the package.
"""

import argparse
import io
import os
import sys
import tarfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from npm_package import fetch_pinned  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONTS = os.path.join(ROOT, "data", "fonts")

PACKAGE = "@expo-google-fonts/fredoka"
VERSION = "0.4.1"
INTEGRITY = "sha512-px3uHDidG1RI7mMAjfKQktK9yZoVn/Uvqgp1G/Zkd6ZN9flXFxhUoPDRZdcCj2knFvkKmlvOx96SD3j4fxq7ig=="

FILES = [
    ("Fredoka-SemiBold.ttf", "package/600SemiBold/Fredoka_600SemiBold.ttf"),
    ("OFL.txt", "package/LICENSE_FONT"),
]


def fail(msg):
    print(f"fonts.py: {msg}", file=sys.stderr)
    sys.exit(1)


def fetch(tarball):
    """The package tarball's bytes, checked against the pinned integrity."""
    return fetch_pinned("fonts.py", PACKAGE, VERSION, INTEGRITY, tarball, "the font")


def main():
    ap = argparse.ArgumentParser(description="Copy the display font into data/fonts.")
    ap.add_argument("--tarball", help="a package tarball already on disk (checked against the pinned hash)")
    args = ap.parse_args()
    data = fetch(args.tarball)
    with tarfile.open(fileobj=io.BytesIO(data), mode="r:gz") as tar:
        contents = {out: tar.extractfile(tar.getmember(src)).read() for out, src in FILES}
    if b"SIL Open Font License" not in contents["OFL.txt"]:
        fail("the font's licence is no longer the SIL Open Font Licence; nothing written")
    os.makedirs(FONTS, exist_ok=True)
    for out, blob in contents.items():
        with open(os.path.join(FONTS, out), "wb") as fh:
            fh.write(blob)
    print(f"fonts.py: wrote {', '.join(contents)} to {os.path.relpath(FONTS, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
