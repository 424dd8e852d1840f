#!/usr/bin/env bash
# Times tirvanel from process start to its first frame, with the kit gallery
# (--route /kit) against the plain home screen (no route), and prints the
# medians and their ratio: what the gallery's controls, effects and painters
# cost to build and draw over the bare home. A driven run answers its first
# command only once the window has drawn its first frame; the run lists the
# items (to check the page is the one asked for) and quits, so the time is
# start, first frame and exit, with no settle time.
#
# Usage: scripts/bench-gallery.sh TIRVANEL_BINARY [RUNS]
#   RUNS    runs of each kind (default 15), alternated
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 TIRVANEL_BINARY [RUNS]" >&2
    exit 2
fi
binary=$1
runs=${2:-15}

if [[ ! -x $binary ]]; then
    echo "$0: $binary is not an executable" >&2
    exit 2
fi
if [[ ! $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "$0: RUNS must be a positive number, not '$runs'" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=lib/paired-timing.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/paired-timing.sh"
export QT_QPA_PLATFORM=offscreen

# Runs the app once on a fresh profile and prints the elapsed microseconds.
# A failed run, or one that did not show the page asked for, stops the
# measurement.
run_once() {
    local label=$1 index=$2 page=$3
    shift 3
    local profile=$work/profile-$label-$index
    local answers=$work/answers-$label-$index.txt
    local log=$work/log-$label-$index.txt
    mkdir -p "$profile"
    local start end
    start=$(date +%s%N)
    if ! printf 'items\nquit\n' | "$binary" --drive --profile "$profile" --reduce-motion \
        --size 420x860 --seed 7 "$@" >"$answers" 2>"$log"; then
        echo "$0: run $index of the $label failed; its output:" >&2
        cat "$log" >&2
        exit 1
    fi
    end=$(date +%s%N)
    if ! grep -q "\"key\":\"$page\"" "$answers"; then
        echo "$0: run $index of the $label did not show $page" >&2
        exit 1
    fi
    echo $(((end - start) / 1000))
}

run_a() { run_once gallery "$1" kit-gallery --route /kit; }
run_b() { run_once home "$1" home; }
paired_medians "$runs"
gallery_ms=$a_ms
home_ms=$b_ms
echo "start to first frame (and exit), median of $runs runs each (QT_QPA_PLATFORM=offscreen):"
echo "  gallery (--route /kit): $gallery_ms ms"
echo "  home (no route): $home_ms ms"
awk -v a="$gallery_ms" -v b="$home_ms" 'BEGIN { printf "  ratio gallery / home: %.3f\n", a / b }'
