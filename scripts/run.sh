#!/usr/bin/env bash
# Installs the dependencies, builds Corvane into build/dist and starts it.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
bash "$top/scripts/setup.sh"

build="${CORVANE_BUILD:-$top/build}"
export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=1
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"
dist="$build/dist"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # No display: run under Xvfb, take a screenshot after start-up and leave it running until interrupted.
    shot="$build/corvane-screenshot.png"
    echo "run: no display; starting Corvane under Xvfb, screenshot in $shot"
    exec xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
        "$1/Corvane" & pid=$!
        sleep 6
        import -window root "$2" && echo "run: screenshot saved to $2"
        wait $pid' _ "$dist" "$shot"
fi
exec "$dist/Corvane"
