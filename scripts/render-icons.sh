#!/usr/bin/env bash
# Renders the icon (assets/icon/app.tirvanel.tirvanel.svg) to the PNG sizes
# of the hicolor icon theme, in assets/icon/hicolor/NxN/apps/. Run it after
# editing the SVG and commit both. With --check it renders to a scratch folder
# and fails, naming each file, when a committed PNG is not what the SVG gives.
set -euo pipefail
cd "$(dirname "$0")/.."

sizes=(16 22 24 32 48 64 128 256 512)
name=app.tirvanel.tirvanel
source=assets/icon/$name.svg

check=false
case "${1:-}" in
  "") ;;
  --check) check=true ;;
  *) echo "usage: $0 [--check]" >&2; exit 64 ;;
esac

if ! command -v rsvg-convert >/dev/null; then
  echo "$0: rsvg-convert is missing (Debian package librsvg2-bin)" >&2
  exit 2
fi

out=assets/icon/hicolor
if $check; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi

stale=0
for size in "${sizes[@]}"; do
  file=${size}x${size}/apps/$name.png
  mkdir -p "$out/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --format png "$source" -o "$out/$file"
  if $check && ! cmp -s "$out/$file" "assets/icon/hicolor/$file"; then
    echo "stale: assets/icon/hicolor/$file is not what $source renders to (run $0)" >&2
    stale=1
  fi
done
if $check && ((stale == 0)); then
  echo "ok: ${#sizes[@]} PNGs match $source"
fi
exit $stale
