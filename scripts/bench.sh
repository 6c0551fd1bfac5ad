#!/usr/bin/env bash
# Installs the dependencies, builds the benchmarks in a Release tree of their own (build-bench) and runs every one
# under bench/, one after the other. Each prints its figures, medians of several rounds with their spread, against
# a baseline measured in the same run, and its goal.
#
#     bash scripts/bench.sh                          # every benchmark, with its default sizes and rounds
#     bash scripts/bench.sh bench_lookup 20000 3 1   # one benchmark; the rest of the line are its own arguments
#     bash scripts/bench.sh --help                   # this usage and the benchmarks' names; nothing is built
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"

# The benchmarks as the sources declare them, in the order the build lists them: folders by name, then each
# folder's programs as its CMakeLists.txt adds them. (The build's own list, bench/benchmarks.txt, exists only once
# a tree has been configured.)
declared_benchmarks() {
    local LC_ALL=C file
    for file in "$top"/bench/*/CMakeLists.txt; do
        sed -n 's/^[[:space:]]*add_executable([[:space:]]*\([A-Za-z0-9_]*\).*/\1/p' "$file"
    done
}

usage() {
    cat <<USAGE
usage: bash scripts/bench.sh [benchmark [arguments...]]
       bash scripts/bench.sh --help | -h

Installs the dependencies, builds the benchmarks in a Release tree of their own
and runs every one in the order below, or only the one named, with the
arguments after its name. --help and -h print this and do nothing else.
Build tree: ${CORVANE_BENCH_BUILD:-$top/build-bench} (CORVANE_BENCH_BUILD sets it).

benchmarks:
USAGE
    declared_benchmarks | sed 's/^/    /'
}

if [ $# -gt 0 ] && { [ "$1" = --help ] || [ "$1" = -h ]; }; then
    usage
    exit 0
fi

bash "$top/scripts/setup.sh"

build="${CORVANE_BENCH_BUILD:-$top/build-bench}"
export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=1
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$(nproc)" --target benchmarks
mapfile -t benchmarks <"$build/bench/benchmarks.txt"

if [ $# -gt 0 ]; then
    name="$1"
    shift
    if ! printf '%s\n' "${benchmarks[@]}" | grep -qx -- "$name"; then
        echo "bench: no benchmark $name; there are ${benchmarks[*]}" >&2
        exit 2
    fi
    exec "$build/bench/$name" "$@"
fi

failed=()
for name in "${benchmarks[@]}"; do
    echo "== $name"
    "$build/bench/$name" || failed+=("$name")
    echo
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "bench: failed: ${failed[*]}" >&2
    exit 1
fi
