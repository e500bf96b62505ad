#!/usr/bin/env bash
# The native build's whole CTest suite: unit tests, content checks, end-to-end tests.
set -euo pipefail
ctest --test-dir "$1" --output-on-failure -j 2 --timeout 600 -LE desktop
# The desktop cases drive real windows and a real third-party application on a
# virtual display: a case gets a second try; one that fails twice fails the stage.
ctest --test-dir "$1" --output-on-failure -j 1 --timeout 600 -L desktop --repeat until-pass:2
