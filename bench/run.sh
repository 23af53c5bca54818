#!/usr/bin/env bash
# Builds the benchmarks, runs them all and prints the summary.
#   bench/run.sh                  build the bench preset in build-bench
#   BUILD_DIR=dir bench/run.sh    build it in dir
#   BASELINE_CLI=path bench/run.sh  the command-line tool's pipe run also
#                                   times that build of the tool, in turns
#   CLI_COUNT=n bench/run.sh      numbers in that run (default 100,000,000)
# The JSON results land in $BUILD_DIR/bench-results/.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build-bench}
REPETITIONS=${REPETITIONS:-3}
RESULTS="$BUILD_DIR/bench-results"

cmake --preset bench -B "$BUILD_DIR" >/dev/null
cmake --build "$BUILD_DIR" --target zifferlinge_bench parse_bench window_bench export_bench zifferlinge-cli zifferlinge_python zifferlinge_js
# The peers of the JavaScript module, as pinned in bench/js/package-lock.json.
npm ci --prefix bench/js --no-audit --no-fund --loglevel=error
mkdir -p "$RESULTS"

# Medians of a few repetitions, run in shuffled order, so that a busy spell
# of the machine does not land on one language or one side of a comparison.
common=(--benchmark_repetitions="$REPETITIONS" --benchmark_enable_random_interleaving=true
        --benchmark_report_aggregates_only=true --benchmark_min_time=0.1 --benchmark_out_format=json)
# Qt's note about a missing XDG_RUNTIME_DIR, once per window, says nothing here.
quiet_qt() { "$@" 2> >(grep -v '^QStandardPaths: XDG_RUNTIME_DIR' >&2); }

echo "load before: $(uptime)"
"$BUILD_DIR/bin/zifferlinge_bench" "${common[@]}" --benchmark_out="$RESULTS/converters.json"
quiet_qt "$BUILD_DIR/bin/window_bench" "${common[@]}" --benchmark_out="$RESULTS/window.json"
# The listing once more on a real X server (Xvfb), where the toolkit runs other code.
QT_QPA_PLATFORM=xcb quiet_qt xvfb-run -a "$BUILD_DIR/bin/window_bench" "${common[@]}" \
    --benchmark_filter='^Listing/' --benchmark_out="$RESULTS/window_xvfb.json"
quiet_qt "$BUILD_DIR/bin/export_bench" "${common[@]}" --benchmark_out="$RESULTS/export.json"
echo
echo "Resident memory of the window, 1 row listed against 25,000 rows:"
quiet_qt "$BUILD_DIR/bin/window_bench" --memory --memory_out="$RESULTS/memory.json"
echo
echo "The command-line tool on a bulk pipe (CPU seconds of the tool alone):"
/usr/bin/python3 bench/cli_pipe.py --count "${CLI_COUNT:-100000000}" --repetitions "$REPETITIONS" \
    --json "$RESULTS/cli_pipe.json" "$BUILD_DIR/bin/zifferlinge-cli" ${BASELINE_CLI:+"$BASELINE_CLI"}
echo "load after: $(uptime)"

/usr/bin/python3 bench/summary.py "$RESULTS/converters.json" "$RESULTS/window.json" "$RESULTS/memory.json" \
    "$RESULTS/window_xvfb.json" | tee "$RESULTS/summary.txt"

echo
echo "Words back to numbers, load before: $(uptime)"
"$BUILD_DIR/bin/parse_bench" "${common[@]}" --benchmark_out="$RESULTS/parse.json"
echo "load after: $(uptime)"
/usr/bin/python3 bench/parse_summary.py "$RESULTS/parse.json" | tee -a "$RESULTS/summary.txt"

echo
echo "The modules, load before: $(uptime)"
PYTHONPATH="$BUILD_DIR/python" /usr/bin/python3 bench/python_bench.py "$RESULTS/python.json" \
    | tee "$RESULTS/modules.txt"
echo
node bench/js/modules_bench.mjs "$(cd "$BUILD_DIR" && pwd)/js/zifferlinge/index.mjs" "$RESULTS/js.json" \
    | tee -a "$RESULTS/modules.txt"
echo "load after: $(uptime)"
