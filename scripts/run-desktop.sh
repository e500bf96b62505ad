#!/usr/bin/env bash
# Starts the desktop program from the build's stage directory. Without a
# display it says so, starts the program on a virtual one (Xvfb, with a tray
# host), looks up a sample verb as a user would, saves a screenshot and prints
# its path.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
stage="$build/stage"
program="$stage/lusaflex"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    cd "$stage"
    exec "$program"
fi

echo "Nenhuma tela disponível (DISPLAY vazio): o Lusaflex vai rodar numa tela virtual (Xvfb)."
for tool in Xvfb xdotool import trayer; do
    command -v "$tool" >/dev/null || { echo "falta $tool: rode 'make setup'" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/lusaflex-run-XXXXXX")
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb não iniciou" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

trayer --edge top --align right --widthtype pixel --width 100 --height 24 --transparent false \
    >"$work/trayer.log" 2>&1 &
pids+=($!)
(cd "$stage" && exec "$program") >"$work/lusaflex.log" 2>&1 &
pids+=($!)

# The main window, not the start-up notice: 346 x 179 pixels at 96 DPI.
main_window() {
    local w
    for w in $(xdotool search --onlyvisible --class lusaflex 2>/dev/null); do
        if xdotool getwindowgeometry "$w" | grep -q 'Geometry: 346x179'; then
            echo "$w"
            return
        fi
    done
}
window=""
for _ in $(seq 100); do
    window=$(main_window)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "a janela do Lusaflex não apareceu; veja $work/lusaflex.log" >&2; exit 1; }
xdotool windowfocus --sync "$window"

verb=${LUSAFLEX_SAMPLE_VERB:-fazer}
xdotool type --delay 40 "$verb"
xdotool key Return
sleep 1
shot="$work/lusaflex-$verb.png"
import -window root "$shot"
echo "Consulta de \"$verb\" numa tela virtual ($DISPLAY); captura da tela: $shot"
