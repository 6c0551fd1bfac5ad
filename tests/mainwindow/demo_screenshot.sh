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
for _ in $(seq 600); do
    [ -s "$run/fake.port" ] && [ -e "$run/tool" ] && break
    sleep 0.1
done
port="$(cat "$run/fake.port")"
# The window draws in software: Qt's X11 platform loads no OpenGL integration, so nothing of the machine's graphics
# driver comes into the process (its set-up differs by processor).
export CORVANE_TOOL_PORT="$run/tool" QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none
export http_proxy="http://127.0.0.1:$port" no_proxy="" all_proxy="" NO_PROXY="" ALL_PROXY=""
rm -f "$out"
# Inside the X server: each step waits for what the window does, checked every tenth of a second.
cat >"$run/inside.sh" <<'INSIDE'
set -u
dist="$1" before="$2" after="$3" port="$4" flash="$5"
# Waits for a condition at most `$1` tenths of a second.
within() {
    local tenths="$1"
    shift
    for _ in $(seq "$tenths"); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}
lists() { curl -s --noproxy "*" "http://127.0.0.1:$port/_fake/log" | grep -o "/api/tpms/getlist" | wc -l; }
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
listAsked() { [ "$(lists)" -ge 1 ] && [ "$(windows)" -ge 1 ]; }
questionOpen() { [ "$(windows)" -gt "$shown" ]; }
updateDone() { [ "$(ls "$flash"/flash-*.bin 2>/dev/null | wc -l)" -ge 3 ] && [ "$(lists)" -ge 2 ]; }

"$dist/Corvane" & pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT
within 900 listAsked || { echo "demo: the window never asked for the list" >&2; exit 1; }
drivers="$(grep -oE '/(lib(GLX|EGL)_[^/ ]*|[^/ ]*_dri\.so[^/ ]*)$' "/proc/$pid/maps" | sort -u)"
[ -z "$drivers" ] || { echo "demo: OpenGL drivers loaded:" $drivers >&2; exit 1; }
shown="$(windows)"
# The one-key button shows once the list is filled: it is clicked until its question box opens, and the
# picture taken just before that click is the one of the filled list.
asked=false
for _ in $(seq 120); do
    import -window root "$before"
    xdotool mousemove 695 523 click 1
    if within 10 questionOpen; then asked=true; break; fi
done
$asked || { echo "demo: the one-key update asked nothing" >&2; exit 1; }
# Answered with the question box's default button.
xdotool key Return
within 1200 updateDone || { echo "demo: the update did not end" >&2; exit 1; }
import -window root "$after"
INSIDE
xvfb-run -a -s "-screen 0 1280x800x24" bash "$run/inside.sh" "$dist" "$out" "${out%.png}-after.png" "$port" "$run/flash"
test -s "$out"
curl -s --noproxy "*" "http://127.0.0.1:$port/_fake/log" | grep -q "/api/tpms/getlist"
# The one-key update wrote the three listed applications.
[ "$(ls "$run/flash"/flash-*.bin 2>/dev/null | wc -l)" -eq 3 ]
echo "demo screenshot: $out"
