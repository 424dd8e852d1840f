#!/usr/bin/env bash
# Long use: plays ROUNDS rounds of the passage game through --drive in one run
# of the real app on one profile (the day moves on every 10 rounds) and checks
# that nothing crashes, nothing is written on standard error (Qt's warnings
# included; the driver gives the app a runtime folder, so Qt's one harmless
# line about XDG_RUNTIME_DIR cannot appear), every round is stored as its
# results showed it, resident memory (VmRSS) stays flat after the warm-up
# (the least-squares slope in KiB per round is printed, and more than
# SOAK_MAX_SLOPE fails), and everything reads back after a quit and a new
# start. Then the same with a build whose tester log is on (TIRVANEL_TESTER=ON,
# in build/tester) over a log filled to just below its cap: the log must stay
# at 20,000 events.
#
# Usage: scripts/soak.sh [ROUNDS]
#   ROUNDS               default 500
#   SOAK_SEED            the seed (default random; printed)
#   SOAK_MAX_SLOPE       KiB per round that fails the run (default 10)
#   SOAK_TESTER_ROUNDS   rounds of the tester-mode part (default 50; 0 skips it)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-500}"
tester_rounds="${SOAK_TESTER_ROUNDS:-50}"
max_slope="${SOAK_MAX_SLOPE:-10}"
seed_args=()
if [ -n "${SOAK_SEED:-}" ]; then seed_args=(--seed "$SOAK_SEED"); fi
export TZ=UTC LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen QT_QUICK_CONTROLS_STYLE=Material

if [ ! -f build/dev/build.ninja ]; then
  scripts/setup.sh dev
fi
cmake --build build/dev --target tirvanel tirvanel_soak >/dev/null
status=0
echo "== tester log off (build/dev)"
build/dev/tests/drive/tirvanel_soak "$rounds" --max-slope "$max_slope" "${seed_args[@]}" || status=1

if [ "$tester_rounds" -gt 0 ]; then
  echo "== tester log on (build/tester), the log filled to 19,900 events first"
  if [ ! -f build/tester/build.ninja ]; then
    cmake -S . -B build/tester -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIRVANEL_TESTER=ON \
      >/dev/null
  fi
  cmake --build build/tester --target tirvanel >/dev/null
  build/dev/tests/drive/tirvanel_soak "$tester_rounds" --binary build/tester/src/tirvanel \
    --tester --prefill-beta 19900 --max-slope "$max_slope" "${seed_args[@]}" || status=1
fi
exit "$status"
