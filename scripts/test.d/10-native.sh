#!/usr/bin/env bash
# The native build's whole CTest suite: unit tests, content checks, end-to-end tests.
set -euo pipefail
ctest --test-dir "$1" --output-on-failure -j 2 --timeout 600
