#!/usr/bin/env bash
# Builds everything and runs all the tests; then builds the core and its
# tests under AddressSanitizer and UndefinedBehaviorSanitizer and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
export TZ=UTC LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen

scripts/setup.sh dev
ctest --preset dev -j2

scripts/setup.sh asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan -j2
