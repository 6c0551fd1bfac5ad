#!/usr/bin/env bash
# Installs the dependencies, builds Corvane into build/dist and starts it on its embedded default: the simulated
# tool on a pseudo-terminal and the fake maker services on loopback, so that nothing real is needed.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"

# Options of this script come first; every other option goes to the simulated tool, e.g. a Ravenor tool that
# restarts after a boot update: bash scripts/run.sh --model-text "Ravenor 3" --reboot-ms 1500
tool_options=("$@")
bash "$top/scripts/setup.sh"

build="${CORVANE_BUILD:-$top/build}"
export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=1
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"
dist="$build/dist"
run="$build/run"
mkdir -p "$run"

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# The simulated tool: Corvane opens the port named by CORVANE_TOOL_PORT in place of a USB search.
rm -f "$run/tool" "$run/fake.port"
# It already holds the sensor application V1.2, so that the update page offers an upgrade beside the installs.
"$build/bin/corvane-simtool" --link "$run/tool" --dump-dir "$run/flash" --installed 3=V1.2 \
    ${tool_options[@]+"${tool_options[@]}"} >"$run/simtool.log" 2>&1 &
pids+=($!)
# The fake maker services: every HTTP request of the program goes to them through the proxy variable. The
# catalogue made at build time answers the application-list requests and serves the application images.
python3 "$top/tests/fakes/maker/fake_maker.py" --port-file "$run/fake.port" \
    --script "$build/fixtures/apps/catalogue.json" >"$run/fake.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$run/fake.port" ] && [ -e "$run/tool" ] && break
    sleep 0.1
done
[ -s "$run/fake.port" ] || { echo "run: the fake maker services did not start (see $run/fake.log)" >&2; exit 1; }
export CORVANE_TOOL_PORT="$run/tool"
export http_proxy="http://127.0.0.1:$(cat "$run/fake.port")" no_proxy="" all_proxy="" NO_PROXY="" ALL_PROXY=""

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # No display: run under Xvfb, take a screenshot after start-up and keep running until interrupted.
    shot="$build/corvane-screenshot.png"
    echo "run: no display; starting Corvane under Xvfb, screenshot in $shot"
    xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
        "$1/Corvane" & pid=$!
        sleep 8
        import -window root "$2" && echo "run: screenshot saved to $2"
        wait $pid' _ "$dist" "$shot"
else
    "$dist/Corvane"
fi
