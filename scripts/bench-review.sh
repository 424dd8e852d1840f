#!/usr/bin/env bash
# Times the daily review (Release, in build/bench): choosing today's round
# among 50,000 cards (budget 5 ms), and reading and writing the stored deck
# of 5,000 cards (budget 20 ms each), with one answer and its write beside
# them. Prints the median of 5 repetitions of each (wall and CPU time).
#
# Usage: scripts/bench-review.sh [BUILD_DIR]     (default: build/bench)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=lib/bench-build.sh
source "$root/scripts/lib/bench-build.sh"
build=${1:-$root/build/bench}

build_bench "$root" "$build" OFF tirvanel-review-bench

print_machine
echo "== tirvanel-review-bench (medians of 5: wall, cpu)"
"$build/bench/tirvanel-review-bench" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true \
    | awk '$1 ~ /_median$/ { sub(/_median$/, "", $1); print "  " $0 }'
