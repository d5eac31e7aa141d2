#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; ends on CTest's summary.
# ./test.sh [release|asan] [ctest options...]   (asan: the address and undefined-behaviour sanitizers;
# the options choose tests, as `./test.sh asan -L engine` does)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
preset="${1:-release}"
shift $(($# > 0 ? 1 : 0))
scripts/install-deps.sh
jobs="${JV_JOBS:-$(nproc)}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
if [ "$preset" = asan ]; then
    # Mesa's GL driver is unloaded when a window closes, and what it keeps for the life of the process then
    # reads as a leak of an unknown module. Loaded from the start, it stays, and its memory stays reachable.
    driver=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1 || true)
    if [ -n "$driver" ]; then
        export LD_PRELOAD="$driver" ASAN_OPTIONS="verify_asan_link_order=0"
    fi
fi
ctest --preset "$preset" -j "$jobs" "$@"
