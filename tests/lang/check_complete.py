#!/usr/bin/env python3
"""Fails when a user text of the sources has no finished translation in one of the eleven translation files.

Runs lupdate over the sources and the generated region lines into copies of lang/*.ts (the repository's files
are left alone) and lists, per language, every message that stays unfinished or empty, and every message that the
repository's file holds but the sources no longer have (obsolete or vanished).

    check_complete.py LUPDATE SOURCE_DIR [GENERATED_SOURCE...]
"""
import os
import shutil
import subprocess
import sys
import tempfile

lupdate, source_dir = sys.argv[1], sys.argv[2]
# Further arguments: generated sources that lupdate reads beside the folders (the region names).
extra = sys.argv[3:]
sys.path.insert(0, os.path.join(source_dir, "scripts"))
import tstool  # noqa: E402


dirs = [os.path.join(source_dir, d) for d in ("app", "device", "report", "lookup", "mainwindow", "updater")
        if os.path.isdir(os.path.join(source_dir, d))]
failed = False
with tempfile.TemporaryDirectory() as tmp:
    copies = []
    for lang in tstool.LANGUAGES:
        ts = os.path.join(tmp, lang + ".ts")
        shutil.copy(os.path.join(source_dir, "lang", lang + ".ts"), ts)
        copies.append(ts)
    # Without -no-obsolete, so that a message the sources dropped shows as obsolete in the copy.
    subprocess.run([lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h,ui", *dirs, *extra,
                    "-ts", *copies], check=True)
    for lang, ts in zip(tstool.LANGUAGES, copies):
        _, root = tstool.load(ts)
        missing, stale = [], []
        for c, m in tstool.messages(root):
            tr = m.find("translation")
            if tr is not None and tr.get("type") in ("obsolete", "vanished"):
                stale.append((c, m.findtext("source")))
            elif not tstool.finished(m):
                missing.append((c, m.findtext("source")))
        stale.sort()
        if missing:
            failed = True
            print(f"lang/{lang}.ts: {len(missing)} texts without a finished translation (context, source):")
            for c, s in missing:
                print(f"  {c}\t{tstool.escaped(s)}")
        if stale:
            failed = True
            print(f"lang/{lang}.ts: {len(stale)} messages the sources no longer have (run the lupdate target):")
            for c, s in stale:
                print(f"  {c}\t{tstool.escaped(s)}")
if failed:
    sys.exit(1)
print("every text has its translation in all eleven languages")
