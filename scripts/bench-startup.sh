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

# shellcheck source=lib/app-runs.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/app-runs.sh"
check_binary "$binary"
check_runs "$runs"
check_readable "$bundle" "the bundle"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=lib/paired-timing.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/paired-timing.sh"
printf '{}\n' >"$work/empty.json"
export QT_QPA_PLATFORM=offscreen

run_a() { timed_shot_run "$binary" "$bundle" shipped "$1"; }
run_b() { timed_shot_run "$binary" "$work/empty.json" empty "$1"; }
paired_medians "$runs"
shipped_ms=$a_ms
empty_ms=$b_ms
echo "start to exit with one screenshot, median of $runs runs each (QT_QPA_PLATFORM=offscreen):"
echo "  bundle $bundle: $shipped_ms ms"
echo "  empty bundle {}: $empty_ms ms"
awk -v a="$shipped_ms" -v b="$empty_ms" 'BEGIN { printf "  ratio bundle / empty: %.3f\n", a / b }'
