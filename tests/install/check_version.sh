#!/usr/bin/env bash
# check_version.sh PREFIX VERSION BUILD_NUMBER: the program installed under
# PREFIX, started from there, shows "Version VERSION (BUILD_NUMBER)" on its
# about screen (which also shows that it finds its content there), and the
# installed metainfo's release is VERSION.
set -euo pipefail
prefix=$1 version=$2 build=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
# Tall enough that the version line at the foot of the page is on screen.
answers=$(printf 'route /settings/about\nwait about-version\nitems\n' |
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" "$prefix/bin/tirvanel" --drive --lang en --reduce-motion \
    --size 900x4000 --profile "$work/profile" --site http://127.0.0.1:9 2>"$work/log") || {
  echo "the installed program failed:"
  cat "$work/log"
  exit 1
}
shown=$(grep -o '"key":"about-version","text":"[^"]*"' <<<"$answers" | sed 's/.*"text":"//; s/"$//')
fail=0
if [[ $shown != "Version $version ($build)" ]]; then
  echo "the about screen shows '$shown', not 'Version $version ($build)'"
  fail=1
fi
released=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/app.tirvanel.tirvanel.metainfo.xml")
if [[ $released != "$version" ]]; then
  echo "the metainfo's release is '$released', not '$version'"
  fail=1
fi
((fail == 0)) && echo "ok: the about screen shows '$shown'; the metainfo's release is $released"
exit $fail
