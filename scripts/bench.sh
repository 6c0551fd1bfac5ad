#!/usr/bin/env bash
# Installs the dependencies, builds the benchmarks in a Release tree of their own (build-bench) and runs every one
# under bench/, one after the other. Each prints its figures, medians of several rounds with their spread, against
# a baseline measured in the same run, and its goal.
#
#     bash scripts/bench.sh                          # every benchmark, with its default sizes and rounds
#     bash scripts/bench.sh bench_lookup 20000 3 1   # one benchmark; the rest of the line are its own arguments
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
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
