#!/usr/bin/env bash
# validate.sh desktop|metainfo FILE: Debian's validator on FILE. Passes only
# when it reports nothing at all (no warning, hint or pedantic note either).
set -euo pipefail
kind=$1 file=$2
case "$kind" in
  desktop) report=$(desktop-file-validate "$file" 2>&1) || { echo "$report"; exit 1; } ;;
  # Offline: the screenshots' addresses are not fetched.
  metainfo) report=$(appstreamcli validate --no-net --strict --pedantic --explain "$file" 2>&1) ||
    { echo "$report"; exit 1; }
    # What it prints after its last check when there is nothing to say.
    report=$(grep -v '^✔ Validation was successful\.$' <<<"$report" || true) ;;
  *) echo "usage: $0 desktop|metainfo FILE" >&2; exit 64 ;;
esac
if [[ -n $report ]]; then
  echo "$file: the validator reports:"
  echo "$report"
  exit 1
fi
echo "ok: $file"
