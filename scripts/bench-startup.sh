#!/usr/bin/env bash
# Times tirvanel from process start to exit, rendering one screenshot, with the
# shipped bundle against an empty bundle ({}), and prints the medians and their
# ratio: what the content costs at start-up over the bare window.
#
# Usage: scripts/bench-startup.sh TIRVANEL_BINARY [RUNS] [BUNDLE]
#   RUNS    runs of each kind (default 15), alternated
#   BUNDLE  the bundle to compare (default assets/content/bundle.json)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [[ $# -lt 1 ]]; then
    echo "usage: $0 TIRVANEL_BINARY [RUNS] [BUNDLE]" >&2
    exit 2
fi
binary=$1
runs=${2:-15}
bundle=${3:-$root/assets/content/bundle.json}

if [[ ! -x $binary ]]; then
    echo "$0: $binary is not an executable" >&2
    exit 2
fi
if [[ ! $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "$0: RUNS must be a positive number, not '$runs'" >&2
    exit 2
fi
if [[ ! -r $bundle ]]; then
    echo "$0: cannot read the bundle $bundle" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '{}\n' >"$work/empty.json"
export QT_QPA_PLATFORM=offscreen

# Runs the app once on a fresh profile and prints the elapsed microseconds.
# A failed run, or one without its screenshot, stops the measurement.
run_once() {
    local bundle_file=$1 label=$2 index=$3
    local profile=$work/profile-$label-$index
    local shot=$work/shot-$label-$index.png
    local log=$work/log-$label-$index.txt
    mkdir -p "$profile"
    local start end
    start=$(date +%s%N)
    if ! "$binary" --bundle "$bundle_file" --profile "$profile" --screenshot "$shot" \
        >"$log" 2>&1; then
        echo "$0: run $index with the $label bundle failed; its output:" >&2
        cat "$log" >&2
        exit 1
    fi
    end=$(date +%s%N)
    if [[ ! -s $shot ]]; then
        echo "$0: run $index with the $label bundle wrote no screenshot" >&2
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
run_once "$bundle" shipped warmup >/dev/null
run_once "$work/empty.json" empty warmup >/dev/null

: >"$work/shipped.times"
: >"$work/empty.times"
for ((i = 1; i <= runs; ++i)); do
    # Alternate which kind goes first, so that drift in the machine's load
    # falls on both alike.
    if ((i % 2)); then
        run_once "$bundle" shipped "$i" >>"$work/shipped.times"
        run_once "$work/empty.json" empty "$i" >>"$work/empty.times"
    else
        run_once "$work/empty.json" empty "$i" >>"$work/empty.times"
        run_once "$bundle" shipped "$i" >>"$work/shipped.times"
    fi
done

shipped_ms=$(median_ms <"$work/shipped.times")
empty_ms=$(median_ms <"$work/empty.times")
echo "start to exit with one screenshot, median of $runs runs each (QT_QPA_PLATFORM=offscreen):"
echo "  bundle $bundle: $shipped_ms ms"
echo "  empty bundle {}: $empty_ms ms"
awk -v a="$shipped_ms" -v b="$empty_ms" 'BEGIN { printf "  ratio bundle / empty: %.3f\n", a / b }'
