#!/usr/bin/env bash
# Times glossing on the large synthetic bundle: building the lexicon index for
# a quarter, half and all of its lexemes (the per-lexeme cost shows whether
# the growth is linear), the lexicon and dictionary lookups of every word of
# its longest passage, building passage views of about a quarter, half and all
# of the longest passage's words (per word, to show linear growth) and of the
# longest passage over a quarter, half and all of the lexemes, and the sentence
# context of each single word of the longest passage. Prints the medians of 5
# repetitions.
#
# Usage: scripts/bench-gloss.sh [BUILD_DIR]     (default: build/bench)
# The raw results stay in BUILD_DIR/gloss_bench.json.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=lib/bench-build.sh
source "$root/scripts/lib/bench-build.sh"
build=${1:-$root/build/bench}

# The core and the benchmarks only: no Qt Quick, no tests.
# The benchmark depends on the generated large bundle, so this makes it too.
build_bench "$root" "$build" OFF tirvanel-gloss-bench

result=$build/gloss_bench.json
"$build/bench/tirvanel-gloss-bench" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$result"

# One line per median: run name, wall time, cpu time, unit, items per second.
medians() {
    if command -v jq >/dev/null 2>&1; then
        jq -r '.benchmarks[] | select(.aggregate_name == "median")
               | "\(.run_name) \(.real_time) \(.cpu_time) \(.time_unit) \(.items_per_second // 0)"' \
            "$result"
    else
        # The benchmark library writes one field per line, in a fixed order.
        awk -F': ' '
            function flush() { if (aggregate == "median") print name, real, cpu, unit, items; aggregate = "" }
            { key = $1; gsub(/[ \t"]/, "", key); value = $2; gsub(/^"|",?$|,$/, "", value) }
            key == "name" { flush(); items = 0 }
            key == "run_name" { name = value }
            key == "aggregate_name" { aggregate = value }
            key == "real_time" { real = value }
            key == "cpu_time" { cpu = value }
            key == "time_unit" { unit = value }
            key == "items_per_second" { items = value }
            END { flush() }
        ' "$result"
    fi
}

medians | awk '
    {
        name = $1; real = $2; cpu = $3; unit = $4; items = $5
        if (name ~ /^lexicon_build\//) {
            split(name, part, "/"); n = part[2]
            # nanoseconds of cpu per lexeme, from the median time
            scale = (unit == "ms") ? 1e6 : (unit == "us") ? 1e3 : (unit == "s") ? 1e9 : 1
            per = cpu * scale / n
            if (first == 0) { first = per }
            printf "%-26s %10.3f / %10.3f %s   %7.1f ns per lexeme (x%.2f of the smallest)\n",
                name, real, cpu, unit, per, per / first
        } else if (name ~ /^view_build\//) {
            # cpu per word of the passage; flat across lengths means linear
            per = (items > 0 ? 1e9 / items : 0)
            if (firstView == 0) { firstView = per }
            printf "%-26s %10.3f / %10.3f %s   %7.1f ns per word (x%.2f of the shortest)\n",
                name, real, cpu, unit, per, per / firstView
        } else if (name ~ /^view_build_lexicon\//) {
            # the same passage each time: compare whole builds
            if (firstLexicon == 0) { firstLexicon = cpu }
            printf "%-26s %10.3f / %10.3f %s   %7.1f ns per word (x%.2f of the smallest lexicon)\n",
                name, real, cpu, unit, (items > 0 ? 1e9 / items : 0), cpu / firstLexicon
        } else if (name == "context_of") {
            printf "%-26s %10.3f / %10.3f %s   %7.1f ns per call\n",
                name, real, cpu, unit, (items > 0 ? 1e9 / items : 0)
        } else {
            printf "%-26s %10.3f / %10.3f %s   %7.1f ns per word\n",
                name, real, cpu, unit, (items > 0 ? 1e9 / items : 0)
        }
        ++count
    }
    BEGIN { print "medians of 5 repetitions (wall / cpu)" }
    END { if (count == 0) { print "no medians in the benchmark output" > "/dev/stderr"; exit 1 } }
'
