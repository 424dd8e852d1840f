#!/usr/bin/env bash
# Times the rules of play, the reading practice and the calendar (Release, in
# build/bench): question building, decoding rounds, the progress store's
# writes, Hebrew dates, rest status, streaks and reminder plans. Prints the
# median of 5 repetitions of every benchmark (wall and CPU time).
#
# Usage: scripts/bench-rules.sh [BUILD_DIR]     (default: build/bench)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=lib/bench-build.sh
source "$root/scripts/lib/bench-build.sh"
build=${1:-$root/build/bench}
targets=(tirvanel-game-bench tirvanel-decoding-bench tirvanel-progress-bench
         tirvanel-calendar-bench tirvanel-streak-bench)

build_bench "$root" "$build" OFF "${targets[@]}"

for target in "${targets[@]}"; do
    echo "== $target (medians of 5: wall, cpu)"
    "$build/bench/$target" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        | awk '$1 ~ /_median$/ { sub(/_median$/, "", $1); print "  " $0 }'
done
