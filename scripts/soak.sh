#!/usr/bin/env bash
# `make soak`: many captures in a row on both systems, each checked against
# the same word typed and against the clipboard, and a report of each run:
# right, wrong and lost captures, the time from the click to the conjugation
# on the screen, the program's memory and handles, stray windows, whether the
# target's text survived. It measures and reports; it fails only when a run
# cannot be made at all.
# Usage: soak.sh [BUILD_DIR]; environment: SOAK_N (captures a run, 300),
# SOAK_SLOW (1: from each click on, for SOAK_SLOW_MS, 600, the target
# application runs 5 ms in every 95), SOAK_SYSTEMS ("linux windows").
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
native=$(cd "${1:-$repo/build}" && pwd)
cross=${LUSAFLEX_WINDOWS_BUILD:-$repo/build-windows}
captures=${SOAK_N:-300}
systems=${SOAK_SYSTEMS:-linux windows}
options=(--captures "$captures")
if [ "${SOAK_SLOW:-0}" = 1 ]; then
    options+=(--slow-ms "${SOAK_SLOW_MS:-600}")
fi

# The desktop's programs say a lot on their error output (and openbox on its
# standard output): it goes to a log, the soak's own lines to the terminal.
log=$native/soak.log
: >"$log"
cmake --build "$native" --target lusaflex_soak -j "${JOBS:-2}" >>"$log" ||
    { cat "$log"; exit 1; }
own_lines() { tee -a "$log" | grep --line-buffered -E '^(soak:|FAIL:)' >&2 || true; }
report_lines() { tee -a "$log" | grep --line-buffered -v '^Openbox-Message:' || true; }
for system in $systems; do
    case $system in
    linux)
        "$native/app/linux/bench/lusaflex_soak" linux --shots "$native/soak-shots" "${options[@]}" \
            2> >(own_lines) | report_lines
        ;;
    windows)
        bash "$repo/scripts/setup.sh" "$repo/scripts/packages/windows.txt"
        LUSAFLEX_WINDOWS_BUILD=$cross bash "$repo/scripts/windows.sh" "$native" >/dev/null
        bash "$repo/platform/win32/tests/soak/soak.sh" "$native" "$cross" "${options[@]}" \
            2> >(own_lines) | report_lines
        ;;
    *)
        echo "soak.sh: unknown system $system (linux or windows)" >&2
        exit 1
        ;;
    esac
    echo
done
