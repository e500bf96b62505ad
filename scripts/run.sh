#!/usr/bin/env bash
# Starts the program from the build's staged directory.
set -euo pipefail
build=${1:-build}
stage="$build/stage"
if [ -x "$stage/lusaflex" ]; then
    exec bash "$(dirname "$0")/run-desktop.sh" "$build"
fi
# Until the desktop program is built, show a lookup in the terminal.
exec "$stage/lusaflex-dict" lookup cantar
