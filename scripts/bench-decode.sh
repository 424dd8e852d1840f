#!/usr/bin/env bash
# Times a reading-practice answer in the real application (Release, in
# build/bench), offscreen with the software renderer, over the shipped bundle
# (tirvanel-decode-bench, bench/decode_bench.cpp): a click on the right reading
# to the frame that shows the settled view, and a click on a wrong reading to
# the frame that shows the hint, alternated; medians against a 16 ms frame.
#
# Usage: scripts/bench-decode.sh [BUILD_DIR] [RUNS]   (default: build/bench, 40 runs)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=lib/bench-build.sh
source "$root/scripts/lib/bench-build.sh"
build=${1:-$root/build/bench}
runs=${2:-40}
target=tirvanel-decode-bench

build_bench "$root" "$build" ON "$target"

print_machine
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QT_QPA_UPDATE_IDLE_TIME=0 \
    TZ=UTC LC_ALL=C.UTF-8
"$build/bench/$target" "$runs"
