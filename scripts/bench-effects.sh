#!/usr/bin/env bash
# Times one frame of a large confetti burst (150 pieces at 0.6 s) painted by
# the software painter into a 420 x 860 image, and the pieces' poses alone
# (Release, in build/bench). Prints the median of 5 repetitions (wall, cpu).
#
# Usage: scripts/bench-effects.sh [BUILD_DIR]     (default: build/bench)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=lib/bench-build.sh
source "$root/scripts/lib/bench-build.sh"
build=${1:-$root/build/bench}
target=tirvanel-effects-bench

# The effects live in the interface kit, so this one needs the app's modules.
build_bench "$root" "$build" ON "$target"

echo "== $target (medians of 5: wall, cpu)"
QT_QPA_PLATFORM=offscreen "$build/bench/$target" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true \
    | awk '$1 ~ /_median$/ { sub(/_median$/, "", $1); print "  " $0 }'
