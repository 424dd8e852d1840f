#!/usr/bin/env bash
# Remakes the screenshots the AppStream metainfo names (packaging/screenshots:
# home, study with a word's gloss open, reading practice), 1280x800, English,
# from the dev build under a virtual X display; the project site serves them
# under /screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh dev tirvanel
out=$PWD/packaging/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
mkdir "$work/profile"
# The guided tours seen already, so that they do not cover the screens.
printf '[General]\ntour.study=true\ntour.game=true\n' >"$work/profile/tirvanel.ini"
commands="route /
settle
shot $out/home.png
route /read/bereishis-5752/01
wait page-study
settle
tap word-a:1:1
wait gloss-card
settle
shot $out/study.png
route /reading
settle
shot $out/reading.png
quit"
answers=$(XDG_RUNTIME_DIR="$work/runtime" xvfb-run -a -s "-screen 0 1400x1000x24" \
  build/dev/src/tirvanel --drive --lang en --reduce-motion --size 1280x800 \
  --profile "$work/profile" --site http://127.0.0.1:9 --now 2027-01-04T19:00:00 <<<"$commands")
if grep -q '"error"' <<<"$answers"; then
  echo "$answers" >&2
  exit 1
fi
ls "$out"
