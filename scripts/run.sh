#!/usr/bin/env bash
# Installs the dependencies, builds Corvane into build/dist and starts it on its embedded default: the simulated
# tool on a pseudo-terminal and the fake maker services on loopback, so that nothing real is needed.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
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
"$build/bin/corvane-simtool" --link "$run/tool" --dump-dir "$run/flash" >"$run/simtool.log" 2>&1 &
pids+=($!)
# The fake maker services: every HTTP request of the program goes to them through the proxy variable. With
# CORVANE_RUN_NEWER_VERSION=1 the web host announces 9.9 and the updater's manifest changes one small file.
script=()
if [ "${CORVANE_RUN_NEWER_VERSION:-0}" = 1 ]; then
    manifest_url="$(sed -n 's/^url=//p' "$dist/info.ini")"
    python3 - "$manifest_url" "$run/newer.json" <<'PY'
import hashlib, json, sys
url, out = sys.argv[1], sys.argv[2]
root = url.rsplit("/", 1)[0] + "/files"
body = "Corvane 9.9: this file came with the update.\n"
manifest = {"root": root, "files": [{"Path": "/update-demo.txt", "Size": len(body.encode()),
                                     "Hash": hashlib.md5(body.encode()).hexdigest()}]}
rules = [
    {"regex": r"/vavezoz/update/ver/ver\.ini$", "answer": {"body": "9.9\n"}},
    {"url": url, "answer": {"body": json.dumps(manifest)}},
    {"url": root + "/update-demo.txt", "answer": {"body": body}},
]
json.dump(rules, open(out, "w"))
PY
    script=(--script "$run/newer.json")
fi
python3 "$top/tests/fakes/maker/fake_maker.py" --port-file "$run/fake.port" "${script[@]}" >"$run/fake.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$run/fake.port" ] && [ -e "$run/tool" ] && break
    sleep 0.1
done
[ -s "$run/fake.port" ] || { echo "run: the fake maker services did not start (see $run/fake.log)" >&2; exit 1; }
export CORVANE_TOOL_PORT="$run/tool"
export http_proxy="http://127.0.0.1:$(cat "$run/fake.port")" no_proxy="" all_proxy="" NO_PROXY="" ALL_PROXY=""

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # No display: run under Xvfb, take a screenshot after start-up and keep running until interrupted. A guide
    # that shows first is saved and closed with its own button, the box left unticked, so nothing is stored.
    shot="$build/corvane-screenshot.png"
    guide="$build/corvane-guide.png"
    echo "run: no display; starting Corvane under Xvfb, screenshot in $shot"
    xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
        "$1/Corvane" & pid=$!
        if grep -qi "^showguide=true" "$1/config.ini" 2>/dev/null || ! grep -qi "^showguide=" "$1/config.ini" 2>/dev/null; then
            window="$(timeout 20 xdotool search --sync --onlyvisible --name "^(Guide|操作指引|Инструкция)$" | head -n 1)"
            if [ -n "$window" ]; then
                sleep 1
                import -window "$window" "$3" && echo "run: guide saved to $3"
                eval "$(xdotool getwindowgeometry --shell "$window")"
                xdotool mousemove --window "$window" $((WIDTH - 45)) $((HEIGHT - 18)) click 1
            fi
        fi
        sleep 8
        import -window root "$2" && echo "run: screenshot saved to $2"
        wait $pid' _ "$dist" "$shot" "$guide"
else
    "$dist/Corvane"
fi
