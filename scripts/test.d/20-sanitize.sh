#!/usr/bin/env bash
# The core and its tests built with AddressSanitizer and UndefinedBehaviorSanitizer
# beside the native build ("<build>-asan"), then its CTest suite. Any report of
# either sanitizer ends the test process and fails the stage.
set -euo pipefail
native=$1
dir=${SANITIZE_BUILD:-${native%/}-asan}
root=$(cd "$(dirname "$0")/../.." && pwd)
jobs=${JOBS:-2}

cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLUSAFLEX_DESKTOP=OFF -DLUSAFLEX_BENCHMARKS=OFF -DLUSAFLEX_DICTIONARY=OFF -DLUSAFLEX_WERROR=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build "$dir" -j "$jobs"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600
