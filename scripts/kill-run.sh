#!/usr/bin/env bash
# Kills the real app with SIGKILL at random moments of rounds of the passage
# game (mid-answer, at the results, during the celebration, at start-up,
# after any command), all on one profile, and starts it again after each
# kill: it must always start, every stored value must read back (nothing kept
# aside as unreadable), and no passage's best result nor the total points may
# go down. The driver is tests/drive/kill_run.cpp, which the test command also
# runs for a handful of kills (KillDriveTest).
#
# Usage: scripts/kill-run.sh [KILLS] [SEED]
#   KILLS  default 200
#   SEED   default random; printed first, so that a run can be repeated
# Exits 1 on a failure (the profile is kept and its folder printed).
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-200}"
export TZ=UTC LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen QT_QUICK_CONTROLS_STYLE=Material

if [ ! -f build/dev/build.ninja ]; then
  scripts/setup.sh dev
fi
cmake --build build/dev --target tirvanel tirvanel_kill_run >/dev/null
exec build/dev/tests/drive/tirvanel_kill_run "$kills" ${2:+"$2"}
