#!/usr/bin/env bash
# Times one frame of a large confetti burst (150 pieces at 0.6 s) painted by
# the software painter into a 420 x 860 image, and the pieces' poses alone
# (Release, in build/bench). Prints the median of 5 repetitions (wall, cpu).
#
# Usage: scripts/bench-effects.sh [BUILD_DIR]     (default: build/bench)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/bench}
target=tirvanel-effects-bench

# The effects live in the interface kit, so this one needs the app's modules.
generator=()
if [[ ! -f $build/CMakeCache.txt ]]; then
    generator=(-G Ninja)
fi
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DTIRVANEL_BUILD_BENCH=ON -DTIRVANEL_BUILD_APP=ON -DTIRVANEL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target "$target"

echo "== $target (medians of 5: wall, cpu)"
QT_QPA_PLATFORM=offscreen "$build/bench/$target" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true \
    | awk '$1 ~ /_median$/ { sub(/_median$/, "", $1); print "  " $0 }'
