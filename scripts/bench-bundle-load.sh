#!/usr/bin/env bash
# Times a bare JSON parse against the full bundle load (parse and build the
# records), for the shipped bundle and the large synthetic one, and prints the
# medians and the load/parse ratio of each.
#
# Usage: scripts/bench-bundle-load.sh [BUILD_DIR]     (default: build/bench)
# The raw results stay in BUILD_DIR/bundle_load_bench.json.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=lib/bench-build.sh
source "$root/scripts/lib/bench-build.sh"
build=${1:-$root/build/bench}

# The core and the benchmarks only: no Qt Quick, no tests.
# The benchmark depends on the generated large bundle, so this makes it too.
build_bench "$root" "$build" OFF tirvanel-bundle-load-bench

result=$build/bundle_load_bench.json
"$build/bench/tirvanel-bundle-load-bench" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$result"

# One line per median: run name, wall time, cpu time, unit.
medians() {
    if command -v jq >/dev/null 2>&1; then
        jq -r '.benchmarks[] | select(.aggregate_name == "median")
               | "\(.run_name) \(.real_time) \(.cpu_time) \(.time_unit)"' "$result"
    else
        # The benchmark library writes one field per line, in a fixed order.
        awk -F': ' '
            { key = $1; gsub(/[ \t"]/, "", key); value = $2; gsub(/^"|",?$|,$/, "", value) }
            key == "run_name" { name = value }
            key == "aggregate_name" { aggregate = value }
            key == "real_time" { real = value }
            key == "cpu_time" { cpu = value }
            key == "time_unit" && aggregate == "median" { print name, real, cpu, value; aggregate = "" }
        ' "$result"
    fi
}

medians | awk '
    {
        split($1, part, "/")
        kind = part[1]; bundle = part[2]
        real[kind, bundle] = $2; cpu[kind, bundle] = $3; unit = $4
        if (!(bundle in seen)) { seen[bundle] = 1; order[++count] = bundle }
    }
    END {
        if (count == 0) { print "no medians in the benchmark output" > "/dev/stderr"; exit 1 }
        printf "medians of 5 repetitions, %s (wall / cpu)\n", unit
        for (i = 1; i <= count; ++i) {
            b = order[i]
            printf "%-8s parse %9.3f / %9.3f   full load %9.3f / %9.3f\n",
                b, real["parse", b], cpu["parse", b], real["load", b], cpu["load", b]
        }
        for (i = 1; i <= count; ++i) {
            b = order[i]
            printf "%-8s full load / bare parse: %.2f wall, %.2f cpu\n",
                b, real["load", b] / real["parse", b], cpu["load", b] / cpu["parse", b]
        }
    }
'
