#!/usr/bin/env bash
# Builds everything and runs the tests: `./test.sh` for the plain build,
# `./test.sh sanitize` for the AddressSanitizer and UndefinedBehaviorSanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = sanitize ]; then
  dir=build-sanitize
  options=(-DL1_SANITIZE=ON)
else
  dir=build
  options=()
fi
options+=(-DL1_WERROR=ON)
cmake -S . -B "$dir" "${options[@]}"
cmake --build "$dir" -j "$(nproc)"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
