#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine (the packages the build and the tools
# need; the fuzzing packages are CI's), builds everything, writes the sample
# store into sample-store/ if it is not there, and prints one hour of
# Level 1.1 low-priority rates from it.
set -euo pipefail
cd "$(dirname "$0")"
.ci/install-packages
# Configured as ./test.sh configures build/, so the tests reuse this build.
cmake -S . -B build -DL1_WERROR=ON
cmake --build build -j "$(nproc)"
[ -d sample-store ] || build/tests/support/makeSampleStore sample-store >/dev/null
export L1_VAM_DATA_BASE_DIRECTORY="$PWD/sample-store/data/lev1/vam"
export L1_BOLM_DATA_BASE_DIRECTORY="$PWD/sample-store/data/lev1/bolm"
build/rates/l11vamlorate 980305 120000 980305 130000
