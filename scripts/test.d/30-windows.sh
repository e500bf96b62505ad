#!/usr/bin/env bash
# The Windows program: cross-builds everything with mingw-w64, then runs the
# cross build's whole CTest suite under Wine on a private virtual desktop
# (Xvfb + openbox, a fresh Wine prefix under the build dir): the core's
# GoogleTest suites, the Win32 back end's tests and the end-to-end cases.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
cross=${LUSAFLEX_WINDOWS_BUILD:-$repo/build-windows}

bash "$repo/scripts/setup.sh" "$repo/scripts/packages/windows.txt"
native=$(cd "${1:-$repo/build}" && pwd)
LUSAFLEX_WINDOWS_BUILD=$cross bash "$repo/scripts/windows.sh" "$native"

desk=$cross/wine-desktop
xvfb_pid="" openbox_pid=""
teardown() {
    # Everything started here, by its own id; the prefix's server ends its programs.
    [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1 || true
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap teardown EXIT

rm -rf "$desk"
mkdir -p "$desk/home"
export HOME=$desk/home WINEPREFIX=$desk/prefix WINEDEBUG=-all WINEARCH=win64
# No .NET or Gecko installers, no desktop menu entries for the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$desk/display" 2>"$desk/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$desk/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$desk/display")
# Without a window manager every hide stalls in Wine.
openbox --sm-disable >"$desk/openbox.log" 2>&1 &
openbox_pid=$!

started=$(date +%s)
mkdir -p "$WINEPREFIX"
# A persistent server, started before any test: a test that started it would
# hand it ctest's output pipe, and ctest would wait for the server to end.
wineserver -p
wineboot -i >"$desk/wineboot.log" 2>&1
# This Wine finds its own fonts only in the prefix.
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
# A new prefix opens no document: the manual's types open in notepad.
for ext in htm txt; do
    wine reg add "HKCR\\.$ext" /ve /d "lusaflex.$ext" /f >/dev/null
    wine reg add "HKCR\\lusaflex.$ext\\shell\\open\\command" /ve /d 'notepad.exe "%1"' /f >/dev/null
done
echo "wine prefix ready in $(( $(date +%s) - started )) s"

# Keeps Wine's desktop process alive between tests (see desktop_keeper.cpp).
wine "$cross/platform/win32/tests/lusaflex_desktop_keeper.exe" >"$desk/keeper.log" 2>&1 &

# The command-line tool's end-to-end test is a shell script for the Linux tool.
linux_only='^lusaflex_dict_cli$'
ctest --test-dir "$cross" --output-on-failure -j 2 --timeout 300 -E "$linux_only" -LE e2e
# Wine plays synthetic input on its own schedule: once in a while notepad takes
# the capture's CTRL+LEFT without its CTRL and selects half a word. A case gets
# a second and third try; one that fails every time still fails the stage.
ctest --test-dir "$cross" --output-on-failure -j 1 --timeout 300 -L e2e --repeat until-pass:3
