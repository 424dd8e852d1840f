#!/usr/bin/env bash
# Times the study and game screens in the real application (Release, in
# build/bench), offscreen with the software renderer, over the synthetic large
# bundle (tirvanel-screen-bench, bench/screen_bench.cpp):
#
#   open    route to the study screen of the longest passage, to its first and
#           its settled frame (150 ms without a new frame), against the same
#           words laid out as plain QML Text items in the same window;
#           alternated runs, medians and their ratio
#   tap     a real click on a word to the first frame that shows its gloss card
#   answer  a real click on an option to the first frame that shows the feedback
#   share   rendering the share card to a 1080 x 1080 PNG
#   memory  opening and leaving 50 passages in a row: resident memory (VmRSS)
#           after the first and after the last
#
# Usage: scripts/bench-study.sh [BUILD_DIR] [MODE...]   (default: build/bench, every mode)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=lib/bench-build.sh
source "$root/scripts/lib/bench-build.sh"
build=${1:-$root/build/bench}
shift || true
modes=("$@")
if [[ ${#modes[@]} -eq 0 ]]; then
    modes=(open tap answer share memory)
fi
target=tirvanel-screen-bench

# The benchmark depends on the generated large bundle, so this makes it too.
build_bench "$root" "$build" ON "$target"

print_machine
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software TZ=UTC LC_ALL=C.UTF-8
for mode in "${modes[@]}"; do
    case $mode in
        open) runs=15 ;;
        tap | answer) runs=40 ;;
        share) runs=20 ;;
        memory) runs=50 ;;
        *)
            echo "$0: unknown mode '$mode' (open, tap, answer, share, memory)" >&2
            exit 2
            ;;
    esac
    # Each mode in a fresh process, so that no mode's caches help another.
    "$build/bench/$target" "$mode" "$runs"
done
