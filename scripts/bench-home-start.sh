#!/usr/bin/env bash
# Home's start: process start to the first settled frame of the home screen
# (the app's --screenshot waits for it, then exits), with the synthetic large
# bundle against the shipped bundle. In both, the bundle's longest text (the
# most characters in its paragraphs) is made the home text through the
# profile's preferences. Prints the medians of alternated runs and their ratio.
#
# Usage: scripts/bench-home-start.sh TIRVANEL_BINARY [RUNS] [LARGE_BUNDLE]
#   RUNS          runs of each kind (default 15)
#   LARGE_BUNDLE  default build/bench/large_bundle.json
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [[ $# -lt 1 ]]; then
    echo "usage: $0 TIRVANEL_BINARY [RUNS] [LARGE_BUNDLE]" >&2
    exit 2
fi
binary=$1
runs=${2:-15}
large=${3:-$root/build/bench/large_bundle.json}
shipped=$root/assets/content/bundle.json

if [[ ! -x $binary ]]; then
    echo "$0: $binary is not an executable" >&2
    exit 2
fi
if [[ ! $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "$0: RUNS must be a positive number, not '$runs'" >&2
    exit 2
fi
if [[ ! -r $large ]]; then
    echo "$0: cannot read the large bundle $large" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=lib/paired-timing.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/paired-timing.sh"
export QT_QPA_PLATFORM=offscreen

# The id of the bundle's text with the most paragraph characters.
longest_text() {
    python3 - "$1" <<'PY'
import json, sys
with open(sys.argv[1], encoding="utf-8-sig") as f:
    texts = json.load(f).get("texts") or []
def size(text):
    return sum(len(p) for s in text.get("sections") or [] for p in s.get("paragraphs") or []
               if isinstance(p, str))
print(max(texts, key=size)["id"] if texts else "")
PY
}

large_text=$(longest_text "$large")
shipped_text=$(longest_text "$shipped")
if [[ -z $large_text || -z $shipped_text ]]; then
    echo "$0: a bundle has no texts" >&2
    exit 1
fi
# The stored home text (the preference key "homeText"), as the app writes it.
printf '[General]\nhomeText=%s\n' "$large_text" >"$work/large.ini"
printf '[General]\nhomeText=%s\n' "$shipped_text" >"$work/shipped.ini"

# Runs the app once on a fresh profile holding only the home text and prints
# the elapsed microseconds. A failed run, or one without its screenshot,
# stops the measurement.
run_once() {
    local bundle_file=$1 label=$2 index=$3
    local profile=$work/profile-$label-$index
    local shot=$work/shot-$label-$index.png
    local log=$work/log-$label-$index.txt
    mkdir -p "$profile"
    cp "$work/$label.ini" "$profile/tirvanel.ini"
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

run_a() { run_once "$large" large "$1"; }
run_b() { run_once "$shipped" shipped "$1"; }
paired_medians "$runs"
echo "start to the first settled frame of home, median of $runs runs each (QT_QPA_PLATFORM=offscreen):"
echo "  large bundle $large, home text $large_text: $a_ms ms"
echo "  shipped bundle, home text $shipped_text: $b_ms ms"
awk -v a="$a_ms" -v b="$b_ms" 'BEGIN { printf "  ratio large / shipped: %.3f\n", a / b }'
