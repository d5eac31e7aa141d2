#!/bin/sh
# Kills the game with SIGKILL at many random moments (200 unless given) and checks after each that it starts
# again with its saved progress whole. Usage: scripts/kill-test.sh [kills] [seed]; run after a build.
set -eu
cd "$(dirname "$0")/.."
test_binary=build/tests/robustness/test_robustness
if [ ! -x "$test_binary" ]; then
    echo "kill-test: build first: cmake --build --preset release --target test_robustness" >&2
    exit 2
fi
kills="${1:-200}"
seed="${2:-$(date +%s)}"
echo "kill-test: $kills kills, seed $seed"
JV_KILLS="$kills" JV_KILL_SEED="$seed" "$test_binary" --gtest_filter='KillTest.*' 2>/dev/null
