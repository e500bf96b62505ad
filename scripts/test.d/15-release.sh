#!/usr/bin/env bash
# The build a user or a distribution makes: `cmake -DCMAKE_BUILD_TYPE=Release`
# with the default options, beside the native build ("<build>-release").
# Compile only. A new compiler's new warning must not stop it, so warnings
# are not errors there; running the generator is left to the native build.
set -euo pipefail
native=$1
dir=${RELEASE_BUILD:-${native%/}-release}
root=$(cd "$(dirname "$0")/../.." && pwd)
jobs=${JOBS:-2}

cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUSAFLEX_DICTIONARY=OFF
if grep -q -- '-Werror' "$dir/compile_commands.json"; then
    echo "release: -Werror is on by default; only make and CI ask for it" >&2
    exit 1
fi
cmake --build "$dir" -j "$jobs"
