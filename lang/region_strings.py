#!/usr/bin/env python3
"""Writes a C++ source that names every line of regioncode.txt with QT_TRANSLATE_NOOP("String", ...), so that
lupdate (which runs with -no-obsolete) keeps the region names that only the text file holds.

    python3 region_strings.py regioncode.txt OUTPUT.cpp
"""
import sys

source, output = sys.argv[1], sys.argv[2]
with open(source, encoding="utf-8") as f:
    lines = [line.strip() for line in f if line.strip()]


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


body = "".join('    QT_TRANSLATE_NOOP("String", %s),\n' % quoted(line) for line in lines)
text = ("// Generated from regioncode.txt by lang/region_strings.py for lupdate; not compiled.\n"
        "static const char* const regionNames[] = {\n" + body + "};\n")
try:
    with open(output, encoding="utf-8") as f:
        if f.read() == text:
            sys.exit(0)
except OSError:
    pass
with open(output, "w", encoding="utf-8") as f:
    f.write(text)
