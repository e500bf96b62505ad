#!/usr/bin/env bash
# Runs the benchmarks from a build directory and sums up the engine's: the
# cost of a lookup against the floor of the same bare file reads (goal: at
# most 1.5 times), and the index records read per lookup.
# Usage: scripts/bench.sh [BUILD_DIR] [extra Google Benchmark flags...]
set -euo pipefail
build=${1:-build}
shift || true
bench="$build/bench/lusaflex_bench"
if [ ! -x "$bench" ]; then
    cmake --build "$build" --target lusaflex_bench -j 2
fi

csv=$(mktemp)
trap 'rm -f "$csv"' EXIT
"$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true \
    --benchmark_out="$csv" --benchmark_out_format=csv "$@"

# Median real time of each benchmark; engine against floor per case.
awk -F, '
    /_median"?,/ {
        name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
        time[name] = $3; cpu[name] = $4
        for (i = 1; i <= NF; i++) if (head[i] == "index_reads") reads[name] = $i
        next
    }
    /^name,/ { for (i = 1; i <= NF; i++) { head[i] = $i; gsub(/"/, "", head[i]) }; next }
    END {
        print ""
        printf "%-18s %10s %10s %7s %10s %10s %7s %12s\n", "lookup (median)", "engine ns", "floor ns", "ratio", \
            "engine cpu", "floor cpu", "ratio", "index reads"
        n = split("Found/16000 Found/1000000 NotFound/16000 NotFound/1000000", cases, " ")
        for (c = 1; c <= n; c++) {
            e = time["BM_Engine" cases[c]]; f = time["BM_Floor" cases[c]]
            if (e == "" || f == "") continue
            ec = cpu["BM_Engine" cases[c]]; fc = cpu["BM_Floor" cases[c]]
            printf "%-18s %10.0f %10.0f %7.2f %10.0f %10.0f %7.2f %12s\n", cases[c], e, f, e / f, \
                ec, fc, ec / fc, reads["BM_Engine" cases[c]]
        }
    }' "$csv"

# Whole processes: the command-line lookup on the dictionary of the stage, when
# one has been generated there.
stage="$build/stage"
if [ -x "$stage/lusaflex-dict" ] && [ -f "$stage/pldef" ]; then
    runs=200
    for word in fizemos xyzzyq; do
        start=$(date +%s%N)
        for _ in $(seq $runs); do "$stage/lusaflex-dict" lookup "$word" >/dev/null || true; done
        end=$(date +%s%N)
        printf 'lusaflex-dict lookup %-8s %8.0f us per process (%d runs, %s records)\n' "$word" \
            "$(((end - start) / runs / 1000))" "$runs" "$(($(stat -c %s "$stage/pldef") / 30))"
    done
fi

# The dictionary's build as a whole process (goal: 3 s, 250 MiB at its peak):
# wall and CPU time and peak memory of three runs into a scratch folder, with
# the word lists the build itself uses.
dictgen="$build/dictgen/lusaflex-dictgen"
if [ -x "$dictgen" ] && [ -x /usr/bin/time ]; then
    cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
    scratch=$(mktemp -d)
    source_dir=$(cached CMAKE_HOME_DIRECTORY)
    echo
    printf '%-22s %8s %8s %10s\n' "dictionary build" "wall s" "CPU s" "peak MiB"
    for run in 1 2 3; do
        /usr/bin/time -f '%e %U %S %M' -o "$scratch/time" "$dictgen" "$source_dir/dictgen/data" \
            "$(cached LUSAFLEX_HUNSPELL_DIC)" "$(cached LUSAFLEX_HUNSPELL_AFF)" \
            "$(cached LUSAFLEX_PRE1990_WORDS)" "$(cached LUSAFLEX_PORTUGAL_WORDS)" "$scratch" >/dev/null
        read -r wall user system peak <"$scratch/time"
        awk -v r="$run" -v w="$wall" -v u="$user" -v s="$system" -v m="$peak" \
            'BEGIN { printf "%-22s %8.2f %8.2f %10.0f\n", "run " r, w, u + s, m / 1024 }'
    done
    rm -rf "$scratch"
fi

# The window handlers' own costs and the conjugator's.
for other in "$build/ui/lusaflex_ui_bench" "$build/dictgen/lusaflex_dictgen_bench"; do
    [ -x "$other" ] && "$other" --benchmark_min_time=0.2
done

# The desktop program as a whole, on a virtual display of its own.
timings="$build/app/linux/bench/lusaflex_desktop_timings"
if [ -x "$timings" ] && command -v Xvfb >/dev/null; then
    "$timings" 2>/dev/null
fi
