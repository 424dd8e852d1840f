#!/usr/bin/env bash
# Times scrolling the home journey of the longest text of the synthetic large
# bundle end to end, in the real application (Release, in build/bench),
# offscreen with the software renderer (tirvanel-journey-bench,
# bench/journey_bench.cpp): every frame from a scroll step to its swap, down
# to the end and back up, with half the passages finished. Prints the median,
# the 95th percentile and the slowest frame, how many took over 16 ms, and how
# often the road was repainted while scrolling (it should not be).
#
# Usage: scripts/bench-journey-scroll.sh [BUILD_DIR] [PASSES] [STEP]
#        (default: build/bench, 3 passes, 24 px a step)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=lib/bench-build.sh
source "$root/scripts/lib/bench-build.sh"
build=${1:-$root/build/bench}
passes=${2:-3}
step=${3:-24}
target=tirvanel-journey-bench

# The benchmark depends on the generated large bundle, so this makes it too.
build_bench "$root" "$build" ON "$target"

print_machine
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QT_QPA_UPDATE_IDLE_TIME=0 \
    TZ=UTC LC_ALL=C.UTF-8
"$build/bench/$target" "$passes" "$step"
