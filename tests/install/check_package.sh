#!/usr/bin/env bash
# check_package.sh BUILD_DIR OUT EXPECTED VERSION SOURCE_DIR QML_DIR: makes the
# Debian package of the (already built) BUILD_DIR in OUT with CPack and checks
# it: exactly the files of EXPECTED under /usr, its name, version and
# architecture, and that its Depends name the package of every shared library
# the program links to and of every QML module the interface loads, those the
# modules themselves import included (QML_DIR is Qt's QML folder).
set -euo pipefail
build=$1 out=$2 expected=$3 version=$4 source=$5 qml_dir=$6

rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 || { cat "$out.log"; exit 1; }
arch=$(dpkg --print-architecture)
deb="$out/tirvanel_${version}_${arch}.deb"
if [[ ! -f $deb ]]; then
  echo "no $deb; CPack made:"
  ls "$out"
  exit 1
fi

fail=0
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | LC_ALL=C sort)
if ! diff -u <(LC_ALL=C sort "$expected") <(echo "$files"); then
  echo "the package's files (+) differ from $expected (-), under /usr"
  fail=1
fi

for field in Package=tirvanel Version="$version" Architecture="$arch"; do
  name=${field%%=*} want=${field#*=}
  got=$(dpkg-deb -f "$deb" "$name")
  if [[ $got != "$want" ]]; then
    echo "control field $name is '$got', not '$want'"
    fail=1
  fi
done

# The names in Depends, without versions; an alternative (a | b) counts for each.
depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n' | sed -E 's/\(.*\)//; s/[[:space:]]//g' | sed '/^$/d')
declared() { grep -qxF "$1" <<<"$depends"; }
package_of() { dpkg -S "$1" 2>/dev/null | head -n1 | cut -d: -f1; }

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
libraries=$(objdump -p "$unpacked/usr/bin/tirvanel" | awk '$1 == "NEEDED" {print $2}')
for library in $libraries; do
  owner=$(package_of "*/$multiarch/$library")
  if [[ -z $owner ]]; then
    echo "no Debian package holds $library"
    fail=1
  elif ! declared "$owner"; then
    echo "the program links to $library ($owner), which Depends does not name"
    fail=1
  fi
done

# The QML modules imported by FILES..., one URI a line.
imports_in() {
  sed -nE 's/^[[:space:]]*import[[:space:]]+([A-Za-z][A-Za-z0-9_.]*).*/\1/p' "$@" 2>/dev/null || true
}
# What module URI brings in: its qmldir's imports and dependencies, its
# implementation module (an impl or quickimpl subfolder, which its plugin
# loads without an import: Qt Quick Dialogs' own dialogs) and the imports of
# its own QML files (not those of the modules in its subfolders).
imports_of_module() {
  local dir=$qml_dir/${1//.//} impl
  for impl in impl quickimpl; do
    [[ -f $dir/$impl/qmldir ]] && echo "$1.$impl"
  done
  sed -nE 's/^(optional |default )?(import|depends)[[:space:]]+([A-Za-z][A-Za-z0-9_.]*).*/\3/p' "$dir/qmldir"
  local file sub
  while IFS= read -r file; do
    sub=$(dirname "$file")
    while [[ $sub != "$dir" && ! -f $sub/qmldir ]]; do sub=$(dirname "$sub"); done
    [[ $sub == "$dir" ]] && imports_in "$file"
  done < <(find "$dir" -name '*.qml')
}

mapfile -t queue < <(find "$source/src/ui" -name '*.qml' -exec cat {} + | imports_in /dev/stdin |
  grep -v '^Tirvanel\.' | sort -u)
declare -A seen=()
modules=0
while ((${#queue[@]})); do
  uri=${queue[0]}
  queue=("${queue[@]:1}")
  [[ -n ${seen[$uri]:-} ]] && continue
  seen[$uri]=1
  # A module without a folder of its own is built into another (QtQml.Models
  # into QtQml) or is only optional (a style of another platform).
  [[ -f $qml_dir/${uri//.//}/qmldir ]] || continue
  modules=$((modules + 1))
  owner=$(package_of "$qml_dir/${uri//.//}/qmldir")
  if [[ -z $owner ]]; then
    echo "no Debian package holds the QML module $uri"
    fail=1
  elif ! declared "$owner"; then
    echo "the interface loads the QML module $uri ($owner), which Depends does not name"
    fail=1
  fi
  mapfile -t -O "${#queue[@]}" queue < <(imports_of_module "$uri" | sort -u)
done

if ((fail == 0)); then
  echo "ok: $deb: $(wc -l <<<"$files") files; Depends covers $(wc -w <<<"$libraries") libraries and $modules QML modules"
fi
exit $fail
