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
# shellcheck source=lib/paired-timing.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/paired-timing.sh"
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

run_a() { run_once "$bundle" shipped "$1"; }
run_b() { run_once "$work/empty.json" empty "$1"; }
paired_medians "$runs"
shipped_ms=$a_ms
empty_ms=$b_ms
echo "start to exit with one screenshot, median of $runs runs each (QT_QPA_PLATFORM=offscreen):"
echo "  bundle $bundle: $shipped_ms ms"
echo "  empty bundle {}: $empty_ms ms"
awk -v a="$shipped_ms" -v b="$empty_ms" 'BEGIN { printf "  ratio bundle / empty: %.3f\n", a / b }'
