#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (ASan and UBSan on) and runs
# each for the given number of seconds (default 60), starting from its seed
# corpus. New inputs that libFuzzer finds go to build/fuzz/corpus/<target>/;
# a crash leaves crash-* in build/fuzz/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

if ! command -v clang++ >/dev/null || [ ! -e "$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a)" ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends clang libclang-rt-14-dev
fi

scripts/setup.sh fuzz
for target in build/fuzz/fuzz/*_fuzz; do
  name="$(basename "$target")"
  mkdir -p "build/fuzz/corpus/$name"
  echo "== $name ($seconds s)"
  (cd build/fuzz && "../../$target" -max_total_time="$seconds" -print_final_stats=1 \
    "corpus/$name" "../../fuzz/corpus/$name")
done
