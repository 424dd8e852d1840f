#!/usr/bin/env bash
# Times tirvanel from process start to exit, rendering one screenshot, with
# the kit gallery (--route /kit) against the plain home screen (no route), and
# prints the medians and their ratio: what the gallery's controls, effects and
# painters cost to build and draw over the bare home. Both kinds include the
# screenshot's fixed settle time after the first frame, as
# scripts/bench-startup.sh does.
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
export QT_QPA_PLATFORM=offscreen

# Runs the app once on a fresh profile and prints the elapsed microseconds.
# A failed run, or one without its screenshot, stops the measurement.
run_once() {
    local label=$1 index=$2
    shift 2
    local profile=$work/profile-$label-$index
    local shot=$work/shot-$label-$index.png
    local log=$work/log-$label-$index.txt
    mkdir -p "$profile"
    local start end
    start=$(date +%s%N)
    if ! "$binary" --profile "$profile" --reduce-motion --size 420x860 --seed 7 \
        --screenshot "$shot" "$@" >"$log" 2>&1; then
        echo "$0: run $index of the $label failed; its output:" >&2
        cat "$log" >&2
        exit 1
    fi
    end=$(date +%s%N)
    if [[ ! -s $shot ]]; then
        echo "$0: run $index of the $label wrote no screenshot" >&2
        exit 1
    fi
    echo $(((end - start) / 1000))
}

median_ms() {
    sort -n | awk '{ v[NR] = $1 }
        END {
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%.1f", m / 1000
        }'
}

# One untimed run of each first, so that both kinds find the libraries cached.
run_once gallery warmup --route /kit >/dev/null
run_once home warmup >/dev/null

: >"$work/gallery.times"
: >"$work/home.times"
for ((i = 1; i <= runs; ++i)); do
    # Alternate which kind goes first, so that drift in the machine's load
    # falls on both alike.
    if ((i % 2)); then
        run_once gallery "$i" --route /kit >>"$work/gallery.times"
        run_once home "$i" >>"$work/home.times"
    else
        run_once home "$i" >>"$work/home.times"
        run_once gallery "$i" --route /kit >>"$work/gallery.times"
    fi
done

gallery_ms=$(median_ms <"$work/gallery.times")
home_ms=$(median_ms <"$work/home.times")
echo "start to exit with one screenshot, median of $runs runs each (QT_QPA_PLATFORM=offscreen):"
echo "  gallery (--route /kit): $gallery_ms ms"
echo "  home (no route): $home_ms ms"
awk -v a="$gallery_ms" -v b="$home_ms" 'BEGIN { printf "  ratio gallery / home: %.3f\n", a / b }'
