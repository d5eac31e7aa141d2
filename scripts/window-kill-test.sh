#!/usr/bin/env bash
# The game in a real window under Xvfb, driven by xdotool as a person would: accept the consent prompt,
# win a level, kill the game with SIGKILL, start it again on the same data folder and find the next level
# loaded and no consent prompt. Exits 77 (skipped) only when Xvfb or xdotool is missing.
# window-kill-test.sh path/to/joyvanta
set -uo pipefail
game="${1:?usage: window-kill-test.sh path/to/joyvanta}"
readonly skipped=77
readonly width=540 height=960
readonly level_seconds=120 # a level won by swipes ends well within this

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit "$skipped"
    fi
done

source "$(dirname "$0")/own-display.sh"

fail() {
    echo "FAIL: $*"
    for log in "$work"/run-*.log; do
        echo "--- $log (last lines)"
        tail -n 15 "$log"
    done
    exit 1
}

start_own_display || fail "Xvfb did not start"

# Two levels: HeightPass, which cannot be lost, then QueueCut.
mkdir -p "$work/data"
python3 - "$work/remote-config.json" "$(dirname "$0")/../config/remote-config.json" <<'PY'
import json, sys
config = json.load(open(sys.argv[2]))
config["LevelOrder"] = '"Fa","Ka"'
json.dump(config, open(sys.argv[1], "w"))
PY

start_game() {
    "$game" --window "${width}x${height}" --data-dir "$work/data" --remote-config "$work/remote-config.json" \
        >"$work/run-$1.log" 2>&1 &
    game_pid=$!
}

# Waits until the game's log holds a line matching $1, at most $2 seconds.
wait_for_line() {
    for _ in $(seq $(($2 * 10))); do
        grep -q "$1" "$work/data/game.log" 2>/dev/null && return 0
        kill -0 "$game_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

window_id() {
    xdotool search --sync --onlyvisible --pid "$game_pid" 2>/dev/null | head -n1
}

# A click at window pixels.
click() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    sleep 0.08
    xdotool mouseup 1
}

# A left swipe across the middle of the window.
swipe_left() {
    xdotool mousemove --window "$window" $((width * 3 / 4)) $((height * 5 / 8)) mousedown 1
    for step in 1 2 3 4 5 6; do
        sleep 0.03
        xdotool mousemove --window "$window" $((width * 3 / 4 - step * width / 12)) $((height * 5 / 8))
    done
    xdotool mouseup 1
}

# First run: consent, one level won by swipes.
start_game 1
wait_for_line "CONSENT_SHOWN" 30 || fail "the consent prompt was never shown"
window="$(window_id)"
[ -n "$window" ] || fail "no window"
sleep 1
# The prompt's first button ("Continue"): the panel is centred, the buttons 196 game pixels below its
# centre, the first 190 to the left; game pixels are 1080 across the window.
click $((width / 2 - 190 * width / 1080)) $((height / 2 + 196 * width / 1080))
wait_for_line "CONSENT_ACCEPTED" 10 || fail "the consent prompt did not take the click"
wait_for_line "SDK_LevelStart.*LevelTag=Fa" 30 || fail "the first level never started"
end=$((SECONDS + level_seconds))
while ! grep -q "SDK_LevelComplete" "$work/data/game.log"; do
    [ "$SECONDS" -lt "$end" ] || fail "the first level did not end within ${level_seconds} s of swiping"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended by itself"
    swipe_left
    sleep 0.7
done
# The level's end is saved at the end of its frame; let the level-end screen come up, then kill.
sleep 1.5
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=""
mv "$work/data/game.log" "$work/first-game.log"

# Second run: the next level, and no consent prompt.
start_game 2
wait_for_line "SDK_LevelStart" 30 || fail "the second run started no level"
sleep 1
grep -m1 "SDK_LevelStart" "$work/data/game.log" | grep -q "LevelIndex=1 " ||
    fail "the second run did not start at the next level: $(grep -m1 SDK_LevelStart "$work/data/game.log")"
if grep -q "CONSENT_SHOWN" "$work/data/game.log"; then
    fail "the second run asked for consent again"
fi
echo "PASS: consent, a level won, SIGKILL, and the next level on restart"
