#!/usr/bin/env bash
# The demo as scripts/run.sh starts it, with real processes: the program folder's Corvane under Xvfb, the
# simulated tool program on a pseudo-terminal and the fake maker services with the generated catalogue. Leaves a
# screenshot of the filled update list in OUT, then one of the list after a one-key update (OUT-after.png), and
# checks that the list was asked for and the applications were written.
#   demo_screenshot.sh BIN_DIR DIST_DIR FAKE_MAKER CATALOGUE OUT
set -euo pipefail
bin="$1" dist="$2" fake="$3" catalogue="$4" out="$5"
run="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$run"
}
trap cleanup EXIT

# A program folder of its own, so that the guide of a fresh folder stays away and nothing is left in the build's.
cp -a "$dist" "$run/dist"
dist="$run/dist"
sed -i 's/^showguide=.*/showguide=false/' "$dist/config.ini"
# A temporary, runtime and configuration folder of its own: a Corvane the user runs keeps its single-instance
# guard in the user's temporary folder, and must not make this one stop at start-up.
mkdir -p "$run/tmp" "$run/runtime" "$run/config"
chmod 700 "$run/runtime"
export TMPDIR="$run/tmp" XDG_RUNTIME_DIR="$run/runtime" XDG_CONFIG_HOME="$run/config"

"$bin/corvane-simtool" --link "$run/tool" --dump-dir "$run/flash" --installed 3=V1.2 >"$run/simtool.log" 2>&1 &
pids+=($!)
python3 "$fake" --port-file "$run/fake.port" --script "$catalogue" >"$run/fake.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$run/fake.port" ] && [ -e "$run/tool" ] && break
    sleep 0.1
done
port="$(cat "$run/fake.port")"
export CORVANE_TOOL_PORT="$run/tool" QT_QPA_PLATFORM=xcb
export http_proxy="http://127.0.0.1:$port" no_proxy="" all_proxy="" NO_PROXY="" ALL_PROXY=""
rm -f "$out"
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    "$1/Corvane" & pid=$!
    sleep 10
    import -window root "$2"
    # One-key update through the window, answered with the question box'"'"'s default button.
    xdotool mousemove 695 523 click 1
    sleep 2
    xdotool key Return
    sleep 12
    import -window root "$3"
    kill $pid; wait $pid || true' _ "$dist" "$out" "${out%.png}-after.png"
test -s "$out"
curl -s --noproxy "*" "http://127.0.0.1:$port/_fake/log" | grep -q "/api/tpms/getlist"
# The one-key update wrote the three listed applications.
[ "$(ls "$run/flash"/flash-*.bin 2>/dev/null | wc -l)" -eq 3 ]
echo "demo screenshot: $out"
