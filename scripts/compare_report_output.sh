#!/usr/bin/env bash
# Compares the report output of two builds, word for word and pixel for pixel: the tyre report of the sample record
# in every language, and every template under tests/report/fixtures with the same record, each through the render
# tool of both builds (PDF words and boxes by pdftotext -bbox, every page rasterised by pdftoppm, and the HTML
# output). Prints one line per report and a count of those that differ.
#
#     bash scripts/compare_report_output.sh BEFORE_BUILD AFTER_BUILD [KEEP_DIR]
#
# Each build is a configured and built tree (its bin/corvane-report-render and dist/lang/*.qm). KEEP_DIR keeps the
# files compared (a temporary folder otherwise, removed at the end). RECORD=FILE takes another customer record in
# place of tests/report/fixtures/tyre-record.json.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 2 ]; then
    sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
fi
before="$1"
after="$2"
if [ $# -ge 3 ]; then
    mkdir -p "$3"
    work="$(realpath "$3")"
else
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='*.debug=false' XDG_RUNTIME_DIR="$work/runtime"
record="$(realpath "${RECORD:-$top/tests/report/fixtures/tyre-record.json}")"
before="$(realpath "$before")"
after="$(realpath "$after")"
# A template's SQL source may leave its database file in the working folder.
cd "$work"

# render BUILD NAME ARGS...: PDF, words, pages and HTML of one report into $work/NAME.<side>.*
render() {
    local build="$1" name="$2" side="$3"
    shift 3
    local out="$work/$name.$side"
    rm -f "$out".*
    if ! "$build/bin/corvane-report-render" "$@" --record "$record" --pdf "$out.pdf" --html "$out.html" \
        >/dev/null 2>"$out.err"; then
        : # what was written is still compared; both sides fail alike or the comparison says so
    fi
    if [ -s "$out.pdf" ]; then
        pdftotext -bbox "$out.pdf" - 2>/dev/null | grep -v '<meta' >"$out.words"
        pdftoppm -r 100 "$out.pdf" "$out.page"
    fi
}

differing=0
compared=0
compare() {
    local name="$1"
    shift
    render "$before" "$name" before "$@"
    render "$after" "$name" after "$@"
    local b="$work/$name.before" a="$work/$name.after" what=()
    compared=$((compared + 1))
    if [ ! -s "$b.pdf" ] && [ ! -s "$a.pdf" ]; then
        echo "$name: no PDF from either build ($(grep -e '--pdf' "$a.err" | sed 's/.*: //'))"
        return
    fi
    cmp -s "$b.words" "$a.words" || what+=(words)
    local pages_b pages_a
    pages_b=$(find "$work" -maxdepth 1 -name "$name.before.page*" | wc -l)
    pages_a=$(find "$work" -maxdepth 1 -name "$name.after.page*" | wc -l)
    if [ "$pages_b" != "$pages_a" ]; then
        what+=("pages $pages_b/$pages_a")
    else
        local page
        for page in "$b".page*; do
            if ! cmp -s "$page" "${page/.before./.after.}"; then
                what+=(pixels)
                break
            fi
        done
    fi
    cmp -s "$b.html" "$a.html" || what+=(html)
    if [ ${#what[@]} -eq 0 ]; then
        echo "$name: same ($pages_a pages)"
    else
        differing=$((differing + 1))
        echo "$name: DIFFERS in ${what[*]}"
        diff "$b.words" "$a.words" | grep '^[<>].*<word' | head -n 8 || true
    fi
}

for lang in cn tc en ru fr es de it pl cs nl; do
    compare "tyre-$lang" --template "$top/resources/report/5.xml" --translation "$after/dist/lang/$lang.qm"
done
for template in "$top"/tests/report/fixtures/*.xml; do
    compare "$(basename "$template" .xml)" --template "$template"
done
echo "$compared reports compared, $differing differ"
