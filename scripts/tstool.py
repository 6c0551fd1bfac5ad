#!/usr/bin/env python3
"""Small helper for the translation sources in lang/*.ts.

  tstool.py set FILE.ts CONTEXT SOURCE TRANSLATION   set one translation (marks it finished)
  tstool.py fill FILE.ts TABLE.tsv                   set translations from lines "context<TAB>source<TAB>translation"
  tstool.py merge FILE.ts OTHER.ts [...]             copy finished translations of OTHER files into FILE where FILE
                                                     has the same context and source but no finished translation
  tstool.py missing FILE.ts                          list messages without a finished translation

Run `cmake --build <build> --target lupdate` first so that FILE holds every current source text.
"""
import sys
import xml.etree.ElementTree as ET


def load(path):
    tree = ET.parse(path)
    return tree, tree.getroot()


def save(tree, path):
    root = tree.getroot()
    ET.indent(tree, space="    ")
    body = ET.tostring(root, encoding="unicode")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(body)
        f.write("\n")


def messages(root):
    for ctx in root.findall("context"):
        name = ctx.findtext("name")
        for msg in ctx.findall("message"):
            yield name, msg


def finished(msg):
    tr = msg.find("translation")
    return tr is not None and tr.get("type") not in ("unfinished", "obsolete", "vanished") and (tr.text or "")


def set_translation(msg, text):
    tr = msg.find("translation")
    if tr is None:
        tr = ET.SubElement(msg, "translation")
    tr.attrib.pop("type", None)
    tr.text = text


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    cmd, path = argv[1], argv[2]
    tree, root = load(path)
    if cmd == "set":
        context, source, text = argv[3], argv[4], argv[5]
        hits = [m for c, m in messages(root) if c == context and m.findtext("source") == source]
        if not hits:
            print(f"no message {context!r} {source!r} in {path}", file=sys.stderr)
            return 1
        for m in hits:
            set_translation(m, text)
    elif cmd == "fill":
        table = {}
        with open(argv[3], encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                context, source, text = line.split("\t")
                table[(context, source.replace("\\n", "\n"))] = text.replace("\\n", "\n")
        for c, m in messages(root):
            key = (c, m.findtext("source"))
            if key in table:
                set_translation(m, table[key])
    elif cmd == "merge":
        known = {}
        for other in argv[3:]:
            _, oroot = load(other)
            for c, m in messages(oroot):
                if finished(m):
                    known[(c, m.findtext("source"))] = m.find("translation").text
        for c, m in messages(root):
            key = (c, m.findtext("source"))
            if not finished(m) and key in known:
                set_translation(m, known[key])
    elif cmd == "missing":
        missing = [(c, m.findtext("source")) for c, m in messages(root) if not finished(m)]
        for c, s in missing:
            print(f"{c}\t{s}")
        return 1 if missing else 0
    else:
        print(__doc__)
        return 2
    save(tree, path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
