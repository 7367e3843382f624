"""Fetches a pinned npm package tarball and checks it against its pinned integrity.

Shared by the tools that copy third-party assets (art.py, fonts.py), so a package is read only
after its sha512 matches what the tool pins.
"""

import base64
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile


def fail(tool, msg):
    print(f"{tool}: {msg}", file=sys.stderr)
    sys.exit(1)


def fetch_pinned(tool, package, version, integrity, tarball=None, what="the package"):
    """The tarball's bytes (from TARBALL, else `npm pack`), checked against INTEGRITY."""
    if tarball:
        with open(tarball, "rb") as fh:
            data = fh.read()
    else:
        if not shutil.which("npm"):
            fail(tool, f"npm is needed to fetch {what} (or pass --tarball FILE)")
        tmp = tempfile.mkdtemp(prefix="qf-npm-")
        try:
            subprocess.run(["npm", "pack", f"{package}@{version}", "--pack-destination", tmp, "--silent"],
                           check=True, stdout=subprocess.DEVNULL)
            found = [f for f in os.listdir(tmp) if f.endswith(".tgz")]
            if len(found) != 1:
                fail(tool, "npm pack did not leave one tarball")
            with open(os.path.join(tmp, found[0]), "rb") as fh:
                data = fh.read()
        finally:
            shutil.rmtree(tmp, ignore_errors=True)
    algo, want = integrity.split("-", 1)
    got = base64.b64encode(hashlib.new(algo, data).digest()).decode()
    if got != want:
        fail(tool, f"the package does not match the pinned {package}@{version} ({algo} {got}); nothing written")
    return data
