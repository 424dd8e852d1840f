#!/usr/bin/env bash
# check_window_icon.sh PROGRAM: starts PROGRAM on a virtual X display (no
# window manager) and reads its window's icon as a desktop does, from the
# window's _NET_WM_ICON: it must hold every size of the hicolor PNGs up to
# 256 (X11 windows carry no larger one). Also
# checks that the window's class is the launcher entry's StartupWMClass.
set -euo pipefail
if [[ -z ${TIRVANEL_ON_XVFB:-} ]]; then
  exec env TIRVANEL_ON_XVFB=1 xvfb-run -a -s "-screen 0 1280x900x24" "$0" "$@"
fi
program=$1
here=$(dirname "$0")

work=$(mktemp -d)
pid=""
trap 'exec 3>&-; if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
mkfifo "$work/commands"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$program" --drive --lang en --reduce-motion \
  --profile "$work/profile" --site http://127.0.0.1:9 <"$work/commands" >"$work/answers" 2>"$work/log" &
pid=$!
exec 3>"$work/commands"
echo settle >&3
for _ in $(seq 300); do
  [[ -s $work/answers ]] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [[ ! -s $work/answers ]]; then
  echo "the program did not answer; its log:"
  cat "$work/log"
  exit 1
fi

window=$(xwininfo -root -tree | awk '/"Tirvanel": \("/ {print $1; exit}')
if [[ -z $window ]]; then
  echo "no window titled Tirvanel:"
  xwininfo -root -tree
  exit 1
fi
# The icon is a list of images, each its width, its height and its pixels.
sizes=$(xprop -id "$window" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr -d ' ' | tr ',' '\n' |
  awk 'skip > 0 {skip--; next} w == "" {w = $1; next} {print w "x" $1; skip = w * $1; w = ""}' |
  sort -n | paste -sd ' ')
class=$(xprop -id "$window" -notype WM_CLASS | sed 's/^[^=]*= *//')
echo quit >&3
exec 3>&-
wait "$pid" || true

fail=0
want=$(for size in 16 22 24 32 48 64 128 256; do echo "${size}x${size}"; done | paste -sd ' ')
if [[ $sizes != "$want" ]]; then
  echo "the window's icon has the sizes '$sizes', not '$want'"
  fail=1
fi
wm_class=$(sed -n 's/^StartupWMClass=//p' "$here/../../packaging/app.tirvanel.tirvanel.desktop")
if [[ $class != *"\"$wm_class\""* ]]; then
  echo "the window's class is $class; the launcher entry expects \"$wm_class\""
  fail=1
fi
((fail == 0)) && echo "ok: window $window, icon sizes $sizes, class $class"
exit $fail
