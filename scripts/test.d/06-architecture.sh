#!/usr/bin/env bash
# The include rules of ARCHITECTURE.md, as scripts/architecture/rules.txt
# states them: which folder may include which, no system header in the core,
# no Windows name outside its back end. Each offending line is named.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export PYTHONDONTWRITEBYTECODE=1
cd "$root/scripts/architecture"
# The check is checked first, on a tree of its own.
if ! report=$(python3 -m unittest test_check_includes 2>&1); then
    echo "$report"
    exit 1
fi
python3 check_includes.py "$root"
