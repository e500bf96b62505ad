#!/usr/bin/env bash
# Runs every test stage of scripts/test.d in name order and closes with one
# summary line. A stage gets the native build directory as its argument.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
failed=0
passed=0
for stage in "$here"/test.d/*.sh; do
    [ -e "$stage" ] || continue
    name=$(basename "$stage" .sh)
    echo "=== test stage: $name"
    if bash "$stage" "$build"; then
        passed=$((passed + 1))
    else
        echo "=== test stage FAILED: $name"
        failed=$((failed + 1))
    fi
done
echo "stages: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
