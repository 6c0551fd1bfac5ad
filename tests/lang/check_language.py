#!/usr/bin/env python3
"""Language checks of the translation sources lang/*.ts.

    check_language.py spelling SOURCE_DIR             hunspell over each language's translations
    check_language.py english SOURCE_DIR              no language copies en.ts's English unless listed
    check_language.py traditional SOURCE_DIR          tc.ts is opencc's s2twp of cn.ts but for reviewed lines
    check_language.py regions SOURCE_DIR NAMES_TOOL   region lines are ICU's names but for reviewed lines

Each prints what is wrong, per language, and fails if anything is. Unfinished messages are the completeness
check's business and are passed over here.
"""
import os
import re
import subprocess
import sys

SOURCE_DIR = sys.argv[2] if len(sys.argv) > 2 else "."
sys.path.insert(0, os.path.join(SOURCE_DIR, "scripts"))
import tstool  # noqa: E402

LANG = os.path.join(SOURCE_DIR, "lang")
CHECKS = os.path.join(LANG, "checks")
DICTIONARIES = {"en": "en_GB", "ru": "ru_RU", "fr": "fr_FR", "es": "es_ES", "de": "de_DE", "it": "it_IT",
                "pl": "pl_PL", "cs": "cs_CZ", "nl": "nl_NL"}
OTHERS = ("ru", "fr", "es", "de", "it", "pl", "cs", "nl")


def read_texts(lang):
    """The (context, source) of every message of lang/<lang>.ts, and the translations of the finished ones."""
    _, root = tstool.load(os.path.join(LANG, lang + ".ts"))
    keys, texts = set(), {}
    for c, m in tstool.messages(root):
        keys.add((c, m.findtext("source")))
        if tstool.finished(m):
            texts[(c, m.findtext("source"))] = m.find("translation").text or ""
    return keys, texts


def finished_texts(lang):
    """(context, source) -> translation of every finished message of lang/<lang>.ts."""
    return read_texts(lang)[1]


def report(problems, what):
    for line in problems:
        print(line)
    if problems:
        print(f"{len(problems)} {what}")
        return 1
    return 0


# ---- spelling -----------------------------------------------------------------------------------------------

STRIP = (
    tstool.TAG,                           # <p>, <span style=...>
    tstool.ENTITY,                        # &nbsp;
    tstool.PLACEHOLDER,                   # %1, %n
    tstool.FILTER,                        # (*.aut *.bin)
    tstool.FILE_NAME,                     # main.app
    re.compile(r"\S*/\S*"),               # addresses and paths
    re.compile(r"\+\d+"),                 # dialling codes
    re.compile(r"\b\w*\d\w*\b"),          # anything with a digit: 802C, V1.0, 2025-10-28
    re.compile(r"[\u3400-\u9fff]+"),      # the two Chinese language names
)


def spellable(text):
    text = text.replace("&&", "&").replace("&", "")
    for pattern in STRIP:
        text = pattern.sub(" ", text)
    return text


def extra_words(lang):
    path = os.path.join(CHECKS, lang + ".words")
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


def hunspell(lang, dictionary):
    """hunspell listing unknown words, with the language's extra words as its personal dictionary (so that
    "Firmware" at the start of a sentence matches the listed "firmware")."""
    command = ["hunspell", "-d", dictionary, "-i", "utf-8", "-l"]
    words = os.path.join(CHECKS, lang + ".words")
    if os.path.exists(words):
        command += ["-p", words]
    return command


def unknown_words(words, lang, dictionary):
    result = subprocess.run(hunspell(lang, dictionary), input="\n".join(words) + "\n", capture_output=True,
                            text=True, check=True)
    return set(result.stdout.split())


def capitals(word):
    return bool(re.fullmatch(r"[A-Z0-9_]+", word))


def known_parts(word, lang, dictionary, allowed):
    """Codes in capitals (OBD, TPMS), and joined words whose parts are known or codes ("A-Automatisch")."""
    if capitals(word):
        return True
    parts = [p for p in re.split(r"[-\u2011]", word) if p]
    if len(parts) < 2:
        return False
    rest = [p for p in parts if not capitals(p) and p not in allowed]
    return not rest or not unknown_words(rest, lang, dictionary)


def spelling():
    problems = []
    for lang, dictionary in DICTIONARIES.items():
        # The region lines are ICU's names and have their own check; a text kept as its source is data or a
        # form default, not a word of the language.
        entries = [(k, t) for k, t in finished_texts(lang).items() if k[0] != "String" and t != k[1]]
        text = "\n".join(spellable(t).replace("\n", " ") for _, t in entries) + "\n"
        allowed = extra_words(lang)
        result = subprocess.run(hunspell(lang, dictionary), input=text, capture_output=True, text=True,
                                check=True)
        listed = result.stdout.split()
        wrong = sorted({w for w in listed if w not in allowed and not known_parts(w, lang, dictionary, allowed)})
        for word in wrong:
            where = next(((c, s) for (c, s), t in entries if re.search(rf"(?<!\w){re.escape(word)}(?!\w)", t)),
                         ("?", "?"))
            problems.append(f"{lang}: {word}\t({where[0]}: {tstool.escaped(where[1])})")
    return report(problems, "words that hunspell does not know (fix them, or add product terms to "
                            "lang/checks/<xx>.words)")


# ---- English copies -----------------------------------------------------------------------------------------

def english():
    reference = finished_texts("en")
    problems = []
    for lang in OTHERS:
        listed = {(c, s) for c, s, _ in tstool.read_tsv(os.path.join(CHECKS, lang + ".english"), 3)}
        keys, texts = read_texts(lang)
        for key, text in sorted(texts.items()):
            # Region lines are ICU's names (checked against ICU), whatever English calls the country.
            if key[0] == "String" or key in listed:
                continue
            if key in reference and text == reference[key]:
                problems.append(f"{lang}: copies the English: {key[0]}\t{tstool.escaped(key[1])}\t"
                                f"{tstool.escaped(text)}")
        for key in sorted(listed):
            if key not in keys:
                problems.append(f"{lang}: lang/checks/{lang}.english names a message the file does not have: "
                                f"{key[0]}\t{tstool.escaped(key[1])}")
            elif key in texts and texts[key] != reference.get(key):
                problems.append(f"{lang}: lang/checks/{lang}.english lists a message that no longer equals the "
                                f"English: {key[0]}\t{tstool.escaped(key[1])}")
    return report(problems, "translations equal to the English (translate them, or list real loan words in "
                            "lang/checks/<xx>.english)")


# ---- Traditional Chinese ------------------------------------------------------------------------------------

def opencc(texts):
    """opencc s2twp of each text; line breaks travel as the two characters \\n, as in the review table."""
    joined = "\n".join(tstool.escaped(t) for t in texts) + "\n"
    out = subprocess.run(["opencc", "-c", "s2twp.json"], input=joined, capture_output=True, text=True,
                         check=True).stdout
    lines = out.split("\n")[: len(texts)]
    return [line.replace("\\n", "\n").replace("\\t", "\t").replace("\\\\", "\\") for line in lines]


def traditional():
    simplified = finished_texts("cn")
    held, traditional_texts = read_texts("tc")
    keys = sorted(k for k in simplified if k in traditional_texts)
    converted = dict(zip(keys, opencc([simplified[k] for k in keys])))
    review = {}
    for context, source, conv, ours, _ in tstool.read_tsv(os.path.join(LANG, "tc-review.tsv"), 5):
        review[(context, source)] = (conv, ours)
    problems = []
    for key in keys:
        expected, actual = converted[key], traditional_texts[key]
        if actual == expected:
            if key in review:
                problems.append(f"stale review line (tc now equals opencc): {key[0]}\t{tstool.escaped(key[1])}")
            continue
        reviewed = review.get(key)
        if reviewed is None:
            problems.append(f"differs from opencc without a review line: {key[0]}\t{tstool.escaped(key[1])}\t"
                            f"{tstool.escaped(expected)}\t{tstool.escaped(actual)}")
        elif reviewed != (expected, actual):
            problems.append(f"stale review line (opencc gives {tstool.escaped(expected)!r}, tc.ts has "
                            f"{tstool.escaped(actual)!r}, the line says {tstool.escaped(reviewed[0])!r} -> "
                            f"{tstool.escaped(reviewed[1])!r}): {key[0]}\t{tstool.escaped(key[1])}")
    for key in sorted(set(review) - set(keys)):
        if key not in held:
            problems.append(f"stale review line (no such message): {key[0]}\t{tstool.escaped(key[1])}")
    return report(problems, "differences between lang/tc.ts and opencc s2twp of lang/cn.ts that "
                            "lang/tc-review.tsv does not hold exactly")


# ---- region names -------------------------------------------------------------------------------------------

def regions(tool):
    problems = []
    review = tstool.region_review()
    used = set()
    for lang in tstool.LANGUAGES:
        _, root = tstool.load(os.path.join(LANG, lang + ".ts"))
        region = {m.findtext("source"): m for c, m in tstool.messages(root) if c == "String"}
        expected = tstool.region_expectations(tool, lang, sorted(region))
        for source, msg in sorted(region.items()):
            icu, wanted = expected[source]
            if (lang, source) in review:
                used.add((lang, source))
                icu_name, ours, _ = review[(lang, source)]
                if icu_name + source[source.rindex(" +"):] != icu or ours == icu_name:
                    problems.append(f"{lang}: stale line of lang/region-review.tsv (ICU says {icu!r}): {source}")
            if not tstool.finished(msg):
                continue
            if msg.find("translation").text != wanted:
                problems.append(f"{lang}: {source}\t{msg.find('translation').text!r}, ICU {icu!r}"
                                + (f", reviewed {wanted!r}" if wanted != icu else ""))
    for lang, source in sorted(set(review) - used):
        problems.append(f"{lang}: lang/region-review.tsv names a region line the file does not have: {source}")
    return report(problems, "region lines that are neither ICU's name nor a reviewed difference "
                            "(`cmake --build <build> --target regions` fills them)")


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "spelling":
        return spelling()
    if command == "english":
        return english()
    if command == "traditional":
        return traditional()
    if command == "regions" and len(sys.argv) > 3:
        return regions(sys.argv[3])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
