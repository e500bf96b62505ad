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

# shellcheck source=../wine_desktop.sh
. "$repo/scripts/wine_desktop.sh"
desk=$cross/wine-desktop
trap wine_desktop_stop EXIT
wine_desktop_start "$desk"

# Keeps Wine's desktop process alive between tests (see desktop_keeper.cpp).
wine "$cross/platform/win32/tests/lusaflex_desktop_keeper.exe" >"$desk/keeper.log" 2>&1 &

# The command-line tool's end-to-end test is a shell script for the Linux tool.
linux_only='^lusaflex_dict_cli$'
ctest --test-dir "$cross" --output-on-failure -j 2 --timeout 300 -E "$linux_only" -LE e2e
# Wine plays synthetic input on its own schedule: once in a while notepad takes
# the capture's CTRL+LEFT without its CTRL and selects half a word. A case gets
# a second and third try; one that fails every time still fails the stage.
ctest --test-dir "$cross" --output-on-failure -j 1 --timeout 300 -L e2e --repeat until-pass:3
