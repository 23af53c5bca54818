#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UBSan) and runs each
# for a bounded time, keeping its corpus between runs.
#   tools/fuzz.sh [SECONDS_PER_TARGET]     default 60
# Prints per target the executions, the corpus size and whether it found
# anything; a finding leaves its input as build-fuzz/<target>/crash-* and
# makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
command -v clang++ >/dev/null || { echo "needs clang: apt-get install clang libclang-rt-14-dev" >&2; exit 2; }
targets=(fuzz_converters fuzz_listing fuzz_parse)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]}"

status=0
for target in "${targets[@]}"; do
    work="build-fuzz/$target"
    mkdir -p "$work/corpus"
    log="$work/last-run.log"
    # A target's seeds (fuzz/<name>_seeds/, read besides its corpus) and dictionary (fuzz/<name>.dict).
    extra=()
    [ -d "fuzz/${target#fuzz_}_seeds" ] && extra+=("../../fuzz/${target#fuzz_}_seeds")
    [ -f "fuzz/${target#fuzz_}.dict" ] && extra+=("-dict=../../fuzz/${target#fuzz_}.dict")
    if (cd "$work" && "../bin/$target" corpus "${extra[@]}" -max_total_time="$seconds" -print_final_stats=1 \
            >"last-run.log" 2>&1); then
        result="no finding"
    else
        result="FINDING (see $log)"
        status=1
    fi
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
    printf '%-16s %6ss  %12s executions  %5s corpus inputs  %s\n' "$target" "$seconds" "${execs:-?}" \
        "$(ls "$work/corpus" | wc -l)" "$result"
done
exit $status
