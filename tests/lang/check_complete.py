#!/usr/bin/env python3
"""Fails when a user text of the sources has no finished English translation.

Runs lupdate over the sources into a copy of lang/en.ts (the repository's file is left alone) and lists every
message that stays unfinished.
"""
import os
import shutil
import subprocess
import sys
import tempfile

lupdate, source_dir = sys.argv[1], sys.argv[2]
# Further arguments: generated sources that lupdate reads beside the folders (the region names).
extra = sys.argv[3:]
dirs = [os.path.join(source_dir, d) for d in ("app", "device", "report", "lookup", "mainwindow", "updater")
        if os.path.isdir(os.path.join(source_dir, d))]
with tempfile.TemporaryDirectory() as tmp:
    ts = os.path.join(tmp, "en.ts")
    shutil.copy(os.path.join(source_dir, "lang", "en.ts"), ts)
    subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", "-extensions", "cpp,h,ui",
                    *dirs, *extra, "-ts", ts], check=True)
    result = subprocess.run([sys.executable, os.path.join(source_dir, "scripts", "tstool.py"), "missing", ts],
                            capture_output=True, text=True)
    if result.returncode != 0:
        print("Texts without an English translation in lang/en.ts (context, source):")
        print(result.stdout, end="")
        sys.exit(1)
print("every text has its English translation")
