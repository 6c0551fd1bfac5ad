#!/usr/bin/env python3
"""Small helper for the translation sources in lang/*.ts.

  tstool.py set FILE.ts CONTEXT SOURCE TRANSLATION   set one translation (marks it finished)
  tstool.py fill FILE.ts TABLE.tsv                   set translations from lines "context<TAB>source<TAB>translation"
  tstool.py merge FILE.ts OTHER.ts [...]             copy finished translations of OTHER files into FILE where FILE
                                                     has the same context and source but no finished translation
  tstool.py missing FILE.ts                          list messages without a finished translation
  tstool.py check FILE.ts [...]                      check that every translation keeps the form of its source
                                                     (the rule table below); the language is the file's base name
  tstool.py regions NAMES FILE.ts [...]              fill the region lines (context "String") with ICU's country
                                                     names, NAMES being the built corvane-region-names tool

Run `cmake --build <build> --target lupdate` first so that FILE holds every current source text.
"""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

LANG_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lang")
CHINESE = ("cn", "tc")
# The release-notes file of each language (context UpdateInfo).
NOTES_SOURCE = "/vavezoz/update/ver/UpdatelogCn.txt"
NOTES_SUFFIX = {"cn": "Cn", "tc": "Tc", "en": "En", "ru": "Ru", "fr": "Fr", "es": "Es", "de": "De", "it": "It",
                "pl": "Pl", "cs": "Cs", "nl": "Nl"}
LANGUAGES = tuple(NOTES_SUFFIX)
# ICU locale of each language's region names; cn shows the source lines themselves.
ICU_LOCALES = {"tc": "zh_Hant_TW", "en": "en", "ru": "ru", "fr": "fr", "es": "es", "de": "de", "it": "it",
               "pl": "pl", "cs": "cs", "nl": "nl"}


def load(path):
    tree = ET.parse(path)
    return tree, tree.getroot()


def protect(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")
            .replace("'", "&apos;"))


def write_element(out, element, depth):
    # lupdate's layout: <TS> and <context> at the margin, four spaces per level below, text elements on one line.
    pad = "    " * max(depth - 1, 0)
    attrs = "".join(f' {k}="{protect(v)}"' for k, v in element.attrib.items())
    children = list(element)
    if not children:
        out.append(f"{pad}<{element.tag}{attrs}>{protect(element.text or '')}</{element.tag}>\n")
        return
    out.append(f"{pad}<{element.tag}{attrs}>\n")
    for child in children:
        write_element(out, child, depth + 1)
    out.append(f"{pad}</{element.tag}>\n")


def save(tree, path):
    out = ['<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n']
    write_element(out, tree.getroot(), 0)
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(out))


def messages(root):
    for ctx in root.findall("context"):
        name = ctx.findtext("name")
        for msg in ctx.findall("message"):
            yield name, msg


def finished(msg):
    tr = msg.find("translation")
    return tr is not None and tr.get("type") not in ("unfinished", "obsolete", "vanished") and (tr.text or "")


def texts(msg):
    """The translation's texts: one, or one per plural form."""
    tr = msg.find("translation")
    if tr is None:
        return []
    forms = tr.findall("numerusform")
    return [f.text or "" for f in forms] if forms else [tr.text or ""]


def language_of(path):
    return os.path.splitext(os.path.basename(path))[0]


def read_tsv(path, columns):
    """Lines of a tab-separated table with "\\n" escapes; '#' lines and empty lines are skipped."""
    rows = []
    if not os.path.exists(path):
        return rows
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) != columns:
                raise ValueError(f"{path}:{number}: {len(cells)} columns, expected {columns}")
            rows.append(tuple(c.replace("\\n", "\n") for c in cells))
    return rows


# ---- the form rules -----------------------------------------------------------------------------------------

PLACEHOLDER = re.compile(r"%L?\d+|%n")
TAG = re.compile(r"<[^<>]*>")
ENTITY = re.compile(r"&(?:[A-Za-z]+|#\d+|#x[0-9A-Fa-f]+);")
FILE_NAME = re.compile(r"\b[A-Za-z][\w-]*\.(?:app|res|bin|aut)\b")
FILTER = re.compile(r"\(\*\.[^()]*\)")
REGION_CODE = re.compile(r" \+\d+$")
LEGEND = re.compile(r"^A-.+ S-.+ O-.+ C-.+$", re.S)
CJK = re.compile("[\u1100-\u11ff\u2e80-\u2fdf\u3000-\u30ff\u3100-\u31ff\u3200-\u9fff\uac00-\ud7af"
                 "\uf900-\ufaff\ufe30-\ufe4f\uff00-\uffef]")
LANGUAGE_NAMES = ("简体中文", "繁體中文")
FINAL_CLASSES = (("...", ("......", "...", "……", "…")), (":", (":", "：")), ("?", ("?", "？")),
                 ("!", ("!", "！")), (".", (".", "。")), (";", (";", "；")), (",", (",", "，")))


def mnemonics(text):
    plain = ENTITY.sub("", text).replace("&&", "")
    return len(re.findall(r"&(?=\S)", plain))


def visible(text):
    return ENTITY.sub(" ", TAG.sub("", text))


def final_class(text):
    body = visible(text).rstrip()
    for name, endings in FINAL_CLASSES:
        if body.endswith(endings):
            return name
    return "none"


def edges(text):
    lead = text[: len(text) - len(text.lstrip())]
    trail = text[len(text.rstrip()):]
    return lead, trail


def counted(pattern, text):
    found = {}
    for item in pattern.findall(text):
        found[item] = found.get(item, 0) + 1
    return found


def rule_placeholders(lang, context, source, text):
    return counted(PLACEHOLDER, source) == counted(PLACEHOLDER, text)


def rule_tags(lang, context, source, text):
    return TAG.findall(source) == TAG.findall(text) and counted(ENTITY, source) == counted(ENTITY, text)


def rule_line_breaks(lang, context, source, text):
    return source.count("\n") == text.count("\n") and edges(source) == edges(text)


def rule_mnemonic(lang, context, source, text):
    return (mnemonics(source) > 0) == (mnemonics(text) == 1) and (mnemonics(source) > 0 or mnemonics(text) == 0)


# Per language, the abbreviations a translation may end with where its source has no final mark ("Bj." for a
# caption): lang/checks/<lang>.abbreviations beside the checked file, one a line. Read by check_file.
ABBREVIATIONS = {}


def read_abbreviations(path, lang):
    listed = os.path.join(os.path.dirname(os.path.abspath(path)), "checks", lang + ".abbreviations")
    if not os.path.exists(listed):
        return set()
    with open(listed, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


def rule_final_punctuation(lang, context, source, text):
    if final_class(source) == "none" and final_class(text) == ".":
        words = visible(text).split()
        return bool(words) and words[-1] in ABBREVIATIONS.get(lang, set())
    return final_class(source) == final_class(text)


def rule_file_names(lang, context, source, text):
    return counted(FILE_NAME, source) == counted(FILE_NAME, text)


def rule_lang_marker(lang, context, source, text):
    if context != "QObject" or source != "lang":
        return True
    return text == ("cn" if lang in CHINESE else "lang")


def rule_release_notes(lang, context, source, text):
    if context != "UpdateInfo" or source != NOTES_SOURCE:
        return True
    suffix = NOTES_SUFFIX.get(lang)
    return suffix is None or text == NOTES_SOURCE.replace("Cn.txt", suffix + ".txt")


def rule_region_code(lang, context, source, text):
    if context != "String":
        return True
    code = REGION_CODE.search(source)
    return code is None or (text.endswith(code.group(0)) and len(text) > len(code.group(0)))


def rule_filter_patterns(lang, context, source, text):
    return FILTER.findall(source) == FILTER.findall(text)


def rule_relearn_legend(lang, context, source, text):
    return not LEGEND.match(source) or bool(LEGEND.match(text))


def rule_french_spaces(lang, context, source, text):
    if lang != "fr":
        return True
    body = visible(text)
    # A mark that ends a word (not a time, a URL or a placeholder pair) stands after a no-break space.
    for match in re.finditer(r"(.)([?!:;])(?=\s|$|[\"»)])", body):
        if match.group(1) != "\u00a0":
            return False
    return "\u202f" not in body


def rule_no_cjk(lang, context, source, text):
    if lang in CHINESE:
        return True
    rest = text
    for name in LANGUAGE_NAMES:
        rest = rest.replace(name, "")
    return not CJK.search(rest)


# Every rule is asked about every finished message of every file; a rule that does not concern a message
# (another context, another language) passes it.
RULES = (
    ("placeholders", rule_placeholders),
    ("tags", rule_tags),
    ("line_breaks", rule_line_breaks),
    ("mnemonic", rule_mnemonic),
    ("final_punctuation", rule_final_punctuation),
    ("file_names", rule_file_names),
    ("lang_marker", rule_lang_marker),
    ("release_notes", rule_release_notes),
    ("region_code", rule_region_code),
    ("filter_patterns", rule_filter_patterns),
    ("relearn_legend", rule_relearn_legend),
    ("french_spaces", rule_french_spaces),
    ("no_cjk", rule_no_cjk),
)


def check_file(path):
    """(context, source, translation, rule) for every broken rule of the file's finished messages."""
    lang = language_of(path)
    ABBREVIATIONS[lang] = read_abbreviations(path, lang)
    _, root = load(path)
    faults = []
    for context, msg in messages(root):
        if not finished(msg):
            continue
        source = msg.findtext("source") or ""
        for text in texts(msg):
            for name, rule in RULES:
                if not rule(lang, context, source, text):
                    faults.append((context, source, text, name))
    return faults


def escaped(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def check(paths):
    bad = 0
    for path in paths:
        for context, source, text, rule in check_file(path):
            print(f"{path}: {rule}: {context}\t{escaped(source)}\t{escaped(text)}")
            bad += 1
    return 1 if bad else 0


# ---- region lines -------------------------------------------------------------------------------------------

def region_codes():
    return {name: code for name, code in read_tsv(os.path.join(LANG_DIR, "region_codes.tsv"), 2)}


def icu_names(tool, locale, codes):
    out = subprocess.run([tool, locale, *codes], check=True, capture_output=True, text=True).stdout
    return dict(line.split("\t", 1) for line in out.splitlines())


def region_review():
    """(lang, source) -> (ICU name, our name, reason) of every reviewed difference."""
    rows = read_tsv(os.path.join(LANG_DIR, "region-review.tsv"), 5)
    return {(lang, source): (icu, ours, reason) for lang, source, icu, ours, reason in rows}


def region_expectations(tool, lang, sources):
    """source -> (ICU's line, the line to show) for each region line of a language."""
    codes = region_codes()
    review = region_review()
    wanted = {}
    for source in sources:
        name, _, dial = source.rpartition(" +")
        if name not in codes:
            raise ValueError(f"{name!r} ({source!r}) is not in lang/region_codes.tsv")
        wanted[source] = (name, codes[name], dial)
    if lang == "cn":
        return {s: (s, s) for s in sources}
    names = icu_names(tool, ICU_LOCALES[lang], sorted({c for _, c, _ in wanted.values()}))
    result = {}
    for source, (name, code, dial) in wanted.items():
        icu = names[code]
        ours = review.get((lang, source), (icu, icu, ""))[1]
        result[source] = (f"{icu} +{dial}", f"{ours} +{dial}")
    return result


def fill_regions(tool, path):
    tree, root = load(path)
    region = [(m, m.findtext("source")) for c, m in messages(root) if c == "String"]
    expected = region_expectations(tool, language_of(path), [s for _, s in region])
    for msg, source in region:
        set_translation(msg, expected[source][1])
    save(tree, path)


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
    if cmd == "check":
        return check(argv[2:])
    if cmd == "regions":
        for ts in argv[3:]:
            fill_regions(path, ts)
        return 0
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
        table = {(context, source): text for context, source, text in read_tsv(argv[3], 3)}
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
