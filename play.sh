#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game with the given options.
#   ./play.sh [game options]     ./play.sh --build-only
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "${JV_JOBS:-$(nproc)}" --target joyvanta playtest

if [ "${1:-}" = "--build-only" ]; then
    echo "Built build/joyvanta and build/playtest"
    exit 0
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    shots="$(mktemp -d -t joyvanta-shots.XXXXXX)"
    echo "No display found, so the scripted players play the first levels off screen instead." >&2
    build/playtest campaign --levels 3 --shots "$shots"
    echo "Their pictures are in $shots" >&2
    exit 0
fi

exec build/joyvanta "$@"
