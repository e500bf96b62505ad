#!/usr/bin/env bash
# Builds the engine's fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz and runs each one for a bounded
# time, FUZZ_SECONDS (60 by default). Seeds: the committed corpus, inputs made
# from a few real conjugation lines, and samples of the shipped dictionary when
# a native build has staged one. Crashes land in build-fuzz/findings/<target>/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${FUZZ_BUILD:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-2}
targets=${FUZZ_TARGETS:-"decode_line index_record lookup writer"}
staged=${FUZZ_DICTIONARY:-$root/build/stage}

cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DLUSAFLEX_FUZZ=ON -DLUSAFLEX_TESTS=OFF \
    -DLUSAFLEX_DESKTOP=OFF -DLUSAFLEX_BENCHMARKS=OFF -DLUSAFLEX_DICTIONARY=OFF -DLUSAFLEX_WERROR=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# shellcheck disable=SC2086
cmake --build "$dir" -j "$jobs" --target fuzz_seeds $(printf '%s_fuzzer ' $targets)

seeds=$dir/seeds
rm -rf "$seeds"
"$dir/engine/fuzz/fuzz_seeds" "$seeds" "$staged"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
summary=()
for t in $targets; do
    corpus=$dir/corpus/$t
    findings=$dir/findings/$t
    # Findings of earlier runs are gone: each one became a regression test.
    rm -rf "$findings"
    mkdir -p "$corpus" "$findings"
    extra=()
    [ "$t" = index_record ] && extra+=(-max_len=30)
    [ "$t" = lookup ] && extra+=(-max_len=4096)
    log=$dir/findings/$t.log
    echo "=== fuzz $t for ${seconds}s"
    set +e
    inputs=("$corpus")
    for d in "$seeds/$t" "$root/engine/fuzz/corpus/$t"; do [ -d "$d" ] && inputs+=("$d"); done
    "$dir/engine/fuzz/${t}_fuzzer" "${inputs[@]}" \
        -max_total_time="$seconds" -artifact_prefix="$findings/" -print_final_stats=1 \
        "${extra[@]}" >"$log" 2>&1
    rc=$?
    set -e
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    found=$(find "$findings" -type f | wc -l)
    summary+=("$t: ${runs:-?} executions, $found findings (exit $rc)")
    if [ "$rc" -ne 0 ] || [ "$found" -ne 0 ]; then
        status=1
        grep -E 'ERROR|property failed|SUMMARY' "$log" | head -5 || true
    fi
done
printf '%s\n' "${summary[@]}"
exit $status
