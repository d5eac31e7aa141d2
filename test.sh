#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; ends on CTest's summary.
# ./test.sh [release|asan]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
preset="${1:-release}"
scripts/install-deps.sh
jobs="${JV_JOBS:-$(nproc)}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
ctest --preset "$preset" -j "$jobs"
