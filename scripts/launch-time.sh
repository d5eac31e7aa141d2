#!/usr/bin/env bash
# Launch to first frame: starts the game in a window under Xvfb, reads from its log how long after exec the
# first frame was shown (and how much of that the main thread ran: on a busy machine the rest is waiting),
# and closes it. Runs that many times on a new data folder (made anew each time) and
# on one that an earlier run filled, and prints each figure and the medians.
# launch-time.sh path/to/joyvanta [runs]
set -uo pipefail
game="${1:?usage: launch-time.sh path/to/joyvanta [runs]}"
runs="${2:-5}"
readonly line_wait_seconds=30

if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed"
    exit 1
fi

source "$(dirname "$0")/own-display.sh"

start_own_display || {
    echo "Xvfb did not start"
    exit 1
}

# Starts the game on folder $1 and prints the seconds its log gives for the first frame.
one_launch() {
    local folder="$1"
    rm -f "$folder/game.log"
    "$game" --data-dir "$folder" >"$work/run.log" 2>&1 &
    game_pid=$!
    local figure=""
    for _ in $(seq $((line_wait_seconds * 10))); do
        figure="$(sed -n 's/.*First frame shown \([0-9.]*\) s after start (\([0-9.]*\) s.*/\1 \2/p' "$folder/game.log" 2>/dev/null)"
        [ -n "$figure" ] && break
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=""
    echo "${figure:-none none}"
}

# The median of column $1 of the lines read.
median() {
    cut -d' ' -f"$1" | sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "none"; else print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

new_figures=()
old_figures=()
mkdir -p "$work/kept"
one_launch "$work/kept" >/dev/null # fills the folder that later runs find
for run in $(seq "$runs"); do
    rm -rf "$work/new"
    mkdir -p "$work/new"
    new_figures+=("$(one_launch "$work/new")")
    old_figures+=("$(one_launch "$work/kept")")
    echo "run $run (seconds to first frame, main-thread seconds): new folder ${new_figures[-1]}," \
        "existing folder ${old_figures[-1]}"
done
for kind in new old; do
    declare -n figures="${kind}_figures"
    label="new"
    [ "$kind" = old ] && label="existing"
    echo "median, $label folder: $(printf '%s\n' "${figures[@]}" | median 1) s to first frame," \
        "$(printf '%s\n' "${figures[@]}" | median 2) s of main-thread time"
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
