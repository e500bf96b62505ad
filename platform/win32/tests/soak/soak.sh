#!/usr/bin/env bash
# The soak of the Windows program: the package `make windows` packs (the
# stripped program and the shipped dictionary) under Wine on a private
# desktop, capturing the words of notepad; lusaflex_soak makes the captures,
# checks them and prints the report.
# Usage: soak.sh NATIVE_BUILD CROSS_BUILD [lusaflex_soak options...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../../../.." && pwd)
native=$(cd "${1:?native build}" && pwd)
cross=$(cd "${2:?cross build}" && pwd)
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
text=$(winepath -w "$HOME/soak.txt")
wine notepad.exe "$text" >/dev/null 2>&1 &
wait_for 15 window_shown "soak.txt - Notepad" || fail "notepad did not open"
# wine hands a program of the system's folder to start.exe, which starts it
# as a process of its own: the one whose command line opens our text.
notepad_pid=""
for process in /proc/[0-9]*; do
    line=$(tr '\0' ' ' <"$process/cmdline" 2>/dev/null) || continue
    if [[ ${line,,} == *notepad.exe\ *"${text,,}"* && ${line,,} != start.exe* ]]; then
        notepad_pid=${process#/proc/}
    fi
done
[ -n "$notepad_pid" ] || fail "no process of notepad opens $text"
pad=$(visible_window "soak.txt - Notepad")
xdotool windowsize "$pad" 330 600 windowmove "$pad" 0 0
sleep 1

"$soak" wine --program-pid "$PROGRAM_PID" --target-pid "$notepad_pid" \
    --target-title "soak.txt - Notepad" --shots "$E2E_SHOTS" "$@"
