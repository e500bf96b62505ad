#!/usr/bin/env bash
# The program's directory for the end-to-end cases: the staged program, its
# icon and manual, and a small dictionary built from verbs.txt by the
# cross-built lusaflex-dict.exe (with a form of two verbs, so a third file).
set -euo pipefail
stage=${1:?stage dir}
app=${2:?app dir}
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${WINEPREFIX:-}" ]; then
    echo "skipped: no test desktop (run scripts/test.d/30-windows.sh)"
    exit 77
fi
rm -rf "$app"
mkdir -p "$app"
cp "$stage/Vorlan.exe" "$stage/ZEV.ico" "$stage/lsfhelp.htm" "$stage/lsfhelp.txt" "$app/"
wine "$stage/lusaflex-dict.exe" build "$here/verbs.txt" "$app"
test -s "$app/pldef" && test -s "$app/lsfbase" && test -s "$app/ploutros"
