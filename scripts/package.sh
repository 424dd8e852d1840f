#!/usr/bin/env bash
# Makes the Debian package of the application with CPack from the dev build
# (building the app alone first, when it is not built yet): writes
# OUT/tirvanel_VERSION_ARCH.deb (OUT defaults to build/package) and prints
# its path. Install it with `apt install ./build/package/tirvanel_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/package}
scripts/setup.sh dev tirvanel
rm -rf "$out"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! cpack --config build/dev/CPackConfig.cmake -B "$out" >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
ls "$out"/tirvanel_*.deb
