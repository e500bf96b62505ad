#!/usr/bin/env bash
# One formatting rule, .clang-format's, for every C++ file the project keeps:
# a file that clang-format would change fails the stage and is named.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! clang-format --dry-run --Werror "${files[@]}" 2>"$report"; then
    grep -oE '^[^ :]+\.(cpp|h):[0-9]+' "$report" | sort -t: -k1,1 -u | sed 's/^/not formatted: /'
    echo "clang-format -i on these files applies .clang-format"
    exit 1
fi
echo "format: ${#files[@]} files as .clang-format wants them"
