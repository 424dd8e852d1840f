#!/usr/bin/env bash
# Times the passage game's round on the large synthetic bundle: the word
# questions of its longest passage with the gloss pool prepared once (as the
# game keeps it), with that pool grown to 50,000 meanings, and with the pool
# prepared anew every round; and preparing the pool. Prints the medians of 5
# repetitions and the pool's size.
#
# Usage: scripts/bench-game.sh [BUILD_DIR]     (default: build/bench)
# The raw results stay in BUILD_DIR/game_bench.json.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/bench}

# The core and the benchmarks only: no Qt Quick, no tests.
generator=()
if [[ ! -f $build/CMakeCache.txt ]]; then
    generator=(-G Ninja)
fi
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DTIRVANEL_BUILD_BENCH=ON -DTIRVANEL_BUILD_APP=OFF -DTIRVANEL_BUILD_TESTS=OFF >/dev/null
# The benchmark depends on the generated large bundle, so this makes it too.
cmake --build "$build" -j2 --target tirvanel-game-bench

result=$build/game_bench.json
"$build/bench/tirvanel-game-bench" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$result"

# One line per median: run name, wall time, cpu time, unit, pool size.
medians() {
    if command -v jq >/dev/null 2>&1; then
        jq -r '.benchmarks[] | select(.aggregate_name == "median")
               | "\(.run_name) \(.real_time) \(.cpu_time) \(.time_unit) \(.pool // 0)"' \
            "$result"
    else
        # The benchmark library writes one field per line, in a fixed order.
        awk -F': ' '
            function flush() { if (aggregate == "median") print name, real, cpu, unit, pool; aggregate = "" }
            { key = $1; gsub(/[ \t"]/, "", key); value = $2; gsub(/^"|",?$|,$/, "", value) }
            key == "name" { flush(); pool = 0 }
            key == "run_name" { name = value }
            key == "aggregate_name" { aggregate = value }
            key == "real_time" { real = value }
            key == "cpu_time" { cpu = value }
            key == "time_unit" { unit = value }
            key == "pool" { pool = value }
            END { flush() }
        ' "$result"
    fi
}

medians | awk '
    BEGIN { print "medians of 5 repetitions (wall / cpu)" }
    {
        printf "%-24s %10.3f / %10.3f %s   gloss pool of %d meanings\n", $1, $2, $3, $4, $5
        ++count
    }
    END { if (count == 0) { print "no medians in the benchmark output" > "/dev/stderr"; exit 1 } }
'
