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

# shellcheck source=lib/app-runs.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/app-runs.sh"
check_binary "$binary"
check_runs "$runs"
check_readable "$large" "the large bundle"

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


# Each run starts on a profile holding only the home text.
run_a() { timed_shot_run "$binary" "$large" large "$1"; }
run_b() { timed_shot_run "$binary" "$shipped" shipped "$1"; }
paired_medians "$runs"
echo "start to the first settled frame of home, median of $runs runs each (QT_QPA_PLATFORM=offscreen):"
echo "  large bundle $large, home text $large_text: $a_ms ms"
echo "  shipped bundle, home text $shipped_text: $b_ms ms"
awk -v a="$a_ms" -v b="$b_ms" 'BEGIN { printf "  ratio large / shipped: %.3f\n", a / b }'
