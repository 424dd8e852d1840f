#!/usr/bin/env bash
# Builds the application alone (not the tests) and runs it. Arguments go
# to the application (e.g. --lang en --theme dark). Without a display it
# starts under a virtual one and saves a picture of the start screen instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh dev tirvanel

app=build/dev/src/tirvanel
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$app" "$@"
fi

shot="${TIRVANEL_SCREENSHOT:-$PWD/tirvanel-start.png}"
echo "No display: rendering the start screen under a virtual display to $shot"
xvfb-run -a -s "-screen 0 1280x900x24" "$app" --screenshot "$shot" "$@"
echo "Saved $shot"
