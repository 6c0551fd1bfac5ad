#!/usr/bin/env bash
# Installs the dependencies, builds Corvane into build/dist and starts it on its embedded default: the simulated
# tool on a pseudo-terminal and the fake maker services on loopback, so that nothing real is needed.
#
#     bash scripts/run.sh [--firmware]
#
# --firmware starts corvane-firmware, the firmware-maintenance program, in place of Corvane: the fake
# tool-software service holds a seeded firmware store, and build/run/firmware-samples holds a folder of
# firmware files for the bulk upload.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"

# Options of this script come first (--firmware); every other option goes to the simulated tool, e.g. a Ravenor
# tool that restarts after a boot update: bash scripts/run.sh --model-text "Ravenor 3" --reboot-ms 1500
firmware=0
if [ "${1:-}" = "--firmware" ]; then
    firmware=1
    shift
fi
tool_options=("$@")
bash "$top/scripts/setup.sh"

build="${CORVANE_BUILD:-$top/build}"
export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=1
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"
dist="$build/dist"
run="$build/run"
mkdir -p "$run"

# Everything this script starts ends with it, however it ends (Ctrl-C, kill, a closed terminal, an error): the
# simulated tool and the fake by their ids, the program with its Xvfb as the one process group of a session of
# their own, so that what they started themselves goes too. The updater that "立即更新" starts leaves that session
# and outlives it.
pids=()
groups=()
cleanup() {
    trap - EXIT INT TERM HUP
    for group in "${groups[@]}"; do kill -TERM -- "-$group" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Runs a command in a session of its own and waits for it. Started in the background (never a group leader), setsid
# needs no fork, so the command's id is its group's; a signal to this script ends the wait at once.
run_group() {
    setsid "$@" &
    groups+=($!)
    wait "$!"
}

# Waits for the fake maker services' port (and the simulated tool's link when named) and points every HTTP
# request of the program at them through the proxy variable.
wait_for_fake() {
    for _ in $(seq 100); do
        [ -s "$run/fake.port" ] && { [ -z "${1:-}" ] || [ -e "$1" ]; } && break
        sleep 0.1
    done
    [ -s "$run/fake.port" ] || { echo "run: the fake maker services did not start (see $run/fake.log)" >&2; exit 1; }
    export http_proxy="http://127.0.0.1:$(cat "$run/fake.port")" no_proxy="" all_proxy="" NO_PROXY="" ALL_PROXY=""
}

# Runs a program of the folder; with no display under Xvfb, with a screenshot after start-up, until interrupted.
show_program() {
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        shot="$build/${1,,}-screenshot.png"
        echo "run: no display; starting $1 under Xvfb, screenshot in $shot"
        run_group xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
            "$1" & pid=$!
            sleep 8
            import -window root "$2" && echo "run: screenshot saved to $2"
            wait $pid' _ "$dist/$1" "$shot"
    else
        run_group "$dist/$1"
    fi
}

if [ "$firmware" = 1 ]; then
    # Sample firmware for the bulk upload: a folder tree with notes beside one file.
    samples="$run/firmware-samples"
    mkdir -p "$samples/pellix/sensor" "$samples/pellix/tool/enc"
    head -c 65536 /dev/urandom >"$samples/pellix/sensor/en_Sensor_V1.05.bin"
    printf 'Sensor V1.05: faster wake-up.\n传感器唤醒更快。\n' >"$samples/pellix/sensor/en_Sensor_V1.05.bin.txt"
    head -c 131072 /dev/urandom >"$samples/pellix/sensor/de_Sensor_V1.05.bin"
    head -c 262144 /dev/urandom >"$samples/pellix/tool/enc/cn_Tool_V3.2.aut"
    rm -f "$run/fake.port"
    manage_key="$(sed -n 's/^CORVANE_MANAGE_KEY:STRING=//p' "$build/CMakeCache.txt")"
    python3 "$top/tests/fakes/maker/fake_maker.py" --port-file "$run/fake.port" --manage-key "$manage_key" \
        --firmware-seed "$top/tests/fakes/maker/firmware_seed.json" >"$run/fake.log" 2>&1 &
    pids+=($!)
    wait_for_fake
    echo "run: firmware samples for the bulk upload in $samples"
    show_program corvane-firmware
    exit 0
fi

# The simulated tool: Corvane opens the port named by CORVANE_TOOL_PORT in place of a USB search.
rm -f "$run/tool" "$run/fake.port"
# It already holds the sensor application V1.2, so that the update page offers an upgrade beside the installs.
"$build/bin/corvane-simtool" --link "$run/tool" --dump-dir "$run/flash" --installed 3=V1.2 \
    ${tool_options[@]+"${tool_options[@]}"} >"$run/simtool.log" 2>&1 &
pids+=($!)
# The fake maker services. The catalogue made at build time answers the application-list requests and serves
# the application images. With CORVANE_RUN_NEWER_VERSION=1 the web host also announces 9.9 and the updater's
# manifest changes one small file.
rules="$build/fixtures/apps/catalogue.json"
if [ "${CORVANE_RUN_NEWER_VERSION:-0}" = 1 ]; then
    manifest_url="$(sed -n 's/^url=//p' "$dist/info.ini")"
    python3 - "$manifest_url" "$rules" "$run/newer.json" <<'PY'
import hashlib, json, sys
url, catalogue, out = sys.argv[1], sys.argv[2], sys.argv[3]
root = url.rsplit("/", 1)[0] + "/files"
body = "Corvane 9.9: this file came with the update.\n"
manifest = {"root": root, "files": [{"Path": "/update-demo.txt", "Size": len(body.encode()),
                                     "Hash": hashlib.md5(body.encode()).hexdigest()}]}
rules = [
    {"regex": r"/vavezoz/update/ver/ver\.ini$", "answer": {"body": "9.9\n"}},
    {"url": url, "answer": {"body": json.dumps(manifest)}},
    {"url": root + "/update-demo.txt", "answer": {"body": body}},
]
rules += json.load(open(catalogue, encoding="utf-8"))
json.dump(rules, open(out, "w"))
PY
    rules="$run/newer.json"
fi
python3 "$top/tests/fakes/maker/fake_maker.py" --port-file "$run/fake.port" --script "$rules" >"$run/fake.log" 2>&1 &
pids+=($!)
wait_for_fake "$run/tool"
export CORVANE_TOOL_PORT="$run/tool"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # No display: run under Xvfb, take a screenshot after start-up and keep running until interrupted. A guide
    # that shows first is saved and closed with its own button, the box left unticked, so nothing is stored.
    shot="$build/corvane-screenshot.png"
    guide="$build/corvane-guide.png"
    echo "run: no display; starting Corvane under Xvfb, screenshot in $shot"
    # The guide's title in every language, as the translation sources give it.
    guide_titles="$(python3 - "$top"/lang/*.ts <<'PY'
import re, sys
import xml.etree.ElementTree as ET
titles = {"操作指引"}
for path in sys.argv[1:]:
    for context in ET.parse(path).getroot().iter("context"):
        if context.findtext("name") == "OptGuide":
            for message in context.iter("message"):
                if message.findtext("source") == "操作指引" and message.findtext("translation"):
                    titles.add(message.findtext("translation"))
print("|".join(sorted(re.escape(t) for t in titles)))
PY
)"
    run_group xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
        "$1/Corvane" & pid=$!
        if grep -qi "^showguide=true" "$1/config.ini" 2>/dev/null || ! grep -qi "^showguide=" "$1/config.ini" 2>/dev/null; then
            window="$(timeout 20 xdotool search --sync --onlyvisible --name "^($4)$" | head -n 1)"
            if [ -n "$window" ]; then
                sleep 1
                import -window "$window" "$3" && echo "run: guide saved to $3"
                eval "$(xdotool getwindowgeometry --shell "$window")"
                xdotool mousemove --window "$window" $((WIDTH - 45)) $((HEIGHT - 18)) click 1
            fi
        fi
        sleep 8
        import -window root "$2" && echo "run: screenshot saved to $2"
        wait $pid' _ "$dist" "$shot" "$guide" "$guide_titles"
else
    run_group "$dist/Corvane"
fi
