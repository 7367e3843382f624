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
import base64
import hashlib
import io
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile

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
    if tarball:
        with open(tarball, "rb") as fh:
            data = fh.read()
    else:
        if not shutil.which("npm"):
            fail("npm is needed to fetch the font (or pass --tarball FILE)")
        tmp = tempfile.mkdtemp(prefix="qf-fonts-")
        try:
            subprocess.run(["npm", "pack", f"{PACKAGE}@{VERSION}", "--pack-destination", tmp, "--silent"],
                           check=True, stdout=subprocess.DEVNULL)
            found = [f for f in os.listdir(tmp) if f.endswith(".tgz")]
            if len(found) != 1:
                fail("npm pack did not leave one tarball")
            with open(os.path.join(tmp, found[0]), "rb") as fh:
                data = fh.read()
        finally:
            shutil.rmtree(tmp, ignore_errors=True)
    algo, want = INTEGRITY.split("-", 1)
    got = base64.b64encode(hashlib.new(algo, data).digest()).decode()
    if got != want:
        fail(f"the package does not match the pinned {PACKAGE}@{VERSION} ({algo} {got}); nothing written")
    return data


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
