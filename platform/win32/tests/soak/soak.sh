#!/usr/bin/env bash
# The soak of the Windows program: the package `make windows` packs (the
# stripped program and the shipped dictionary) under Wine on a private
# desktop, capturing the words of notepad; lusaflex_soak makes the captures,
# checks them and prints the report.
# Usage: soak.sh NATIVE_BUILD CROSS_BUILD [lusaflex_soak options...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../../../.." && pwd)
native=${1:?native build}
cross=${2:?cross build}
shift 2
soak=$native/app/linux/bench/lusaflex_soak
desk=$cross/wine-soak

export E2E_APP=$desk/app E2E_SHOTS=$desk/shots
# shellcheck source=../e2e/lib.sh
. "$repo/platform/win32/tests/e2e/lib.sh"
# shellcheck source=../../../../scripts/wine_desktop.sh
. "$repo/scripts/wine_desktop.sh"
trap 'cleanup; wine_desktop_stop' EXIT
wine_desktop_start "$desk" >/dev/null
cp -r "$cross/package/Lusaflex" "$E2E_APP"

start_program
# "Teclas de Atalho" answered Yes (left of the box's middle); the prompt
# leaves the window hidden, the tray icon brings it back.
tray_menu 4
prompt="Ativa tecla de atalho para captura de palavras"
wait_for 5 window_shown "$prompt" || fail "the capture's prompt did not open"
geometry "$(visible_window "$prompt")"
xdotool mousemove $((WIN_X + WIN_W / 2 - 35)) $((WIN_Y + WIN_H - 20)) sleep 0.2 click 1
wait_for 5 window_gone "$prompt" || fail "the capture's prompt did not close"
tray_click 1
wait_for 5 window_shown Lusaflex || fail "the tray icon did not bring the window back"

# The soak's text in UTF-16 with its mark, which notepad reads whatever the
# prefix's code page; notepad left of the centred main window, tall enough
# for every line.
"$soak" text | sed 's/$/\r/' | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$HOME/soak.txt"
wine notepad.exe "$(winepath -w "$HOME/soak.txt")" >/dev/null 2>&1 &
notepad_pid=$!
wait_for 15 window_shown "soak.txt - Notepad" || fail "notepad did not open"
grep -qa notepad "/proc/$notepad_pid/cmdline" || fail "process $notepad_pid is not notepad"
pad=$(visible_window "soak.txt - Notepad")
xdotool windowsize "$pad" 330 600 windowmove "$pad" 0 0
sleep 1

"$soak" wine --program-pid "$PROGRAM_PID" --target-pid "$notepad_pid" \
    --target-title "soak.txt - Notepad" --shots "$E2E_SHOTS" "$@"
