#!/usr/bin/env bash
# check_install.sh BUILD_DIR PREFIX EXPECTED SCREENSHOTS: installs the build
# into the empty folder PREFIX and checks that exactly the files listed in
# EXPECTED are there, that the launcher entry names a program and an icon of
# the tree, and that the metainfo names the launcher entry and screenshots
# that are in SCREENSHOTS (the files the site serves), at their given sizes.
set -euo pipefail
build=$1 prefix=$2 expected=$3 screenshots=$4

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
if ! diff -u <(LC_ALL=C sort "$expected") <(echo "$actual"); then
  echo "the installed files (+) differ from $expected (-)"
  exit 1
fi

fail=0
entry="$prefix/share/applications/app.tirvanel.tirvanel.desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
if [[ ! -x "$prefix/bin/$exec_name" ]]; then
  echo "the launcher entry runs '$exec_name', which is not an executable in bin/"
  fail=1
fi
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16x16 32x32 48x48 256x256; do
  if [[ ! -f "$prefix/share/icons/hicolor/$size/apps/$icon.png" ]]; then
    echo "the launcher entry's icon '$icon' has no $size PNG in the hicolor theme"
    fail=1
  fi
done
if [[ ! -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ]]; then
  echo "the launcher entry's icon '$icon' has no scalable SVG"
  fail=1
fi
metainfo="$prefix/share/metainfo/app.tirvanel.tirvanel.metainfo.xml"
if ! grep -q '<launchable type="desktop-id">app.tirvanel.tirvanel.desktop</launchable>' "$metainfo"; then
  echo "the metainfo does not name the launcher entry"
  fail=1
fi
shots=0
while read -r width height name; do
  shots=$((shots + 1))
  file="$screenshots/$name"
  if [[ ! -f $file ]]; then
    echo "the metainfo names the screenshot $name, which $screenshots lacks"
    fail=1
  elif ! file "$file" | grep -q "PNG image data, $width x $height,"; then
    echo "the screenshot $name is not a ${width}x$height PNG: $(file -b "$file")"
    fail=1
  fi
done < <(sed -nE 's|.*<image type="source" width="([0-9]+)" height="([0-9]+)">.*/screenshots/([^<]+)</image>.*|\1 \2 \3|p' "$metainfo")
if ((shots == 0)); then
  echo "the metainfo names no screenshot"
  fail=1
fi
((fail == 0)) && echo "ok: $(wc -l <<<"$actual") files under $prefix, $shots screenshots"
exit $fail
