#!/usr/bin/env bash
# Peak resident memory of tirvanel from start to exit with one screenshot, with
# an empty bundle ({}), the shipped bundle and the synthetic large bundle:
# medians of alternated runs, in MiB, and what each bundle adds over the empty
# start as a multiple of its file's size.
#
# Usage: scripts/bench-memory.sh TIRVANEL_BINARY [RUNS] [LARGE_BUNDLE]
#   RUNS          runs of each kind (default 5)
#   LARGE_BUNDLE  default build/bench/large_bundle.json (scripts/bench-bundle-load.sh
#                 or `cmake --build build/bench --target tirvanel_large_bundle` makes it)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [[ $# -lt 1 ]]; then
    echo "usage: $0 TIRVANEL_BINARY [RUNS] [LARGE_BUNDLE]" >&2
    exit 2
fi
binary=$1
runs=${2:-5}
large=${3:-$root/build/bench/large_bundle.json}
shipped=$root/assets/content/bundle.json

# shellcheck source=lib/app-runs.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/app-runs.sh"
check_binary "$binary"
check_runs "$runs"
check_readable "$large" "the large bundle"

if [[ ! -x /usr/bin/time ]]; then
    echo "$0: needs GNU time (/usr/bin/time; the package 'time')" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '{}\n' >"$work/empty.json"
export QT_QPA_PLATFORM=offscreen

# Runs the app once on a fresh profile and prints its peak resident set in KiB.
run_once() {
    shot_run "$binary" "$1" "$2" "$3" /usr/bin/time -f '%M' -o "$work/rss"
    tail -n 1 "$work/rss"
}

median() {
    sort -n | awk '{ v[NR] = $1 }
        END { printf "%.1f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

kinds=(empty shipped large)
declare -A files=([empty]=$work/empty.json [shipped]=$shipped [large]=$large)
for kind in "${kinds[@]}"; do
    : >"$work/$kind.rss"
done
# The order turns each round, so that drift in the machine falls on all alike.
for ((i = 1; i <= runs; ++i)); do
    for ((k = 0; k < ${#kinds[@]}; ++k)); do
        kind=${kinds[$(((i + k) % ${#kinds[@]}))]}
        run_once "${files[$kind]}" "$kind" "$i" >>"$work/$kind.rss"
    done
done

declare -A kib
for kind in "${kinds[@]}"; do
    kib[$kind]=$(median <"$work/$kind.rss")
done
shipped_bytes=$(wc -c <"$shipped")
large_bytes=$(wc -c <"$large")
echo "peak resident memory, start to exit with one screenshot, median of $runs runs each:"
awk -v e="${kib[empty]}" -v s="${kib[shipped]}" -v l="${kib[large]}" \
    -v sb="$shipped_bytes" -v lb="$large_bytes" -v large="$large" 'BEGIN {
        mib = 1024
        printf "  empty bundle {}:   %7.1f MiB\n", e / mib
        printf "  shipped bundle:    %7.1f MiB  (+%.1f MiB for %.2f MB)\n", s / mib, (s - e) / mib, sb / 1e6
        printf "  large bundle:      %7.1f MiB  (+%.1f MiB for %.2f MB, %s)\n", l / mib, (l - e) / mib, lb / 1e6, large
        printf "  (large - empty) / file size: %.2f\n", (l - e) * 1024 / lb
        printf "  (shipped - empty) / file size: %.2f\n", (s - e) * 1024 / sb
    }'
