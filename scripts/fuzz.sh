#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (ASan and UBSan on) and runs
# each for the given number of seconds (default 60), starting from its seed
# corpus (fuzz/corpus/<target>/ and the folders that fuzz/corpus/<target>.seeds
# names), with the dictionary fuzz/<target>.dict when there is one. With
# target names after the seconds, runs only those. New inputs
# that libFuzzer finds go to build/fuzz/corpus/<target>/; a crash leaves
# crash-* in build/fuzz/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true

if ! command -v clang++ >/dev/null || [ ! -e "$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a)" ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends clang libclang-rt-14-dev
fi

scripts/setup.sh fuzz
targets=("$@")
if ((${#targets[@]} == 0)); then
  for target in build/fuzz/fuzz/*_fuzz; do targets+=("$(basename "$target")"); done
fi
for name in "${targets[@]}"; do
  if [ ! -x "build/fuzz/fuzz/$name" ]; then
    echo "no fuzz target $name" >&2
    exit 64
  fi
  seeds=("../../fuzz/corpus/$name")
  if [ -f "fuzz/corpus/$name.seeds" ]; then
    while read -r folder; do
      [ -n "$folder" ] && seeds+=("../../$folder")
    done <"fuzz/corpus/$name.seeds"
  fi
  options=(-max_total_time="$seconds" -print_final_stats=1)
  if [ -f "fuzz/$name.dict" ]; then options+=(-dict="../../fuzz/$name.dict"); fi
  mkdir -p "build/fuzz/corpus/$name"
  echo "== $name ($seconds s)"
  (cd build/fuzz && "fuzz/$name" "${options[@]}" "corpus/$name" "${seeds[@]}")
done
