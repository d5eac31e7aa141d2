#!/usr/bin/env bash
# A new player's first start in a real window under Xvfb: new data folder, the driver's program cache empty
# and switched off, so the game is held on the loading screen while its drawing programs are made. During
# the hold the consent prompt must take a press on Continue at once, and a window closed (as a window
# manager's close button does) must end the game at once. Exits 77 (skipped) when Xvfb or xdotool is
# missing, or when the programs were made before the press or the close could be sent.
# window-hold-test.sh path/to/joyvanta
set -uo pipefail
game="${1:?usage: window-hold-test.sh path/to/joyvanta}"
readonly skipped=77
readonly width=540 height=960
readonly start_seconds=60  # the consent and the hold come within this, even on a busy machine
readonly answer_seconds=3  # a press or a close is taken within this; a hold lasts some seconds or more

for tool in Xvfb xdotool python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit "$skipped"
    fi
done

source "$(dirname "$0")/own-display.sh"

readonly held_line="The game is held until the drawing programs are ready"
readonly hold_ended_line="The hold for the drawing programs ended"

fail() {
    echo "FAIL: $*"
    echo "--- game log (last lines)"
    tail -n 15 "$work/data/game.log"
    exit 1
}

start_own_display || fail "Xvfb did not start"

# A new data folder and an empty, switched-off program cache for each start.
start_game() {
    rm -rf "$work/data" "$work/cache"
    mkdir -p "$work/data" "$work/cache"
    XDG_CACHE_HOME="$work/cache" MESA_SHADER_CACHE_DISABLE=true \
        "$game" --window "${width}x${height}" --data-dir "$work/data" >"$work/run.log" 2>&1 &
    game_pid=$!
}

has_line() {
    grep -q "$1" "$work/data/game.log" 2>/dev/null
}

# Waits until the game's log holds a line matching $1, at most $2 seconds.
wait_for_line() {
    for _ in $(seq $(($2 * 20))); do
        has_line "$1" && return 0
        kill -0 "$game_pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

# Waits for the consent prompt and then for the hold; skips when the hold ended before anything was sent.
wait_for_hold_under_the_prompt() {
    wait_for_line "CONSENT_SHOWN" "$start_seconds" || fail "the consent prompt was never shown"
    window="$(xdotool search --sync --onlyvisible --pid "$game_pid" 2>/dev/null | head -n1)"
    [ -n "$window" ] || fail "no window"
    wait_for_line "$held_line" "$start_seconds" || fail "the game was never held for its drawing programs"
}

skip_if_hold_ended() {
    if has_line "$hold_ended_line"; then
        echo "skipped: the drawing programs were made before the $1 was sent"
        exit "$skipped"
    fi
}

# Sends WM_DELETE_WINDOW, as a window manager's close button does.
close_window() {
    python3 - "$1" <<'PY'
import ctypes, sys
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

CLIENT_MESSAGE = 33
display = x11.XOpenDisplay(None)
event = XEvent()
event.xclient.type = CLIENT_MESSAGE
event.xclient.window = int(sys.argv[1])
event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x11.XSendEvent(display, event.xclient.window, 0, 0, ctypes.byref(event))
x11.XFlush(display)
PY
}

# First start: a press on Continue while held.
start_game
wait_for_hold_under_the_prompt
# The prompt's first button ("Continue"): the panel is centred, the buttons 196 game pixels below its
# centre, the first 190 to the left; game pixels are 1080 across the window.
xdotool mousemove --window "$window" $((width / 2 - 190 * width / 1080)) $((height / 2 + 196 * width / 1080)) \
    mousedown 1
sleep 0.08
xdotool mouseup 1
skip_if_hold_ended "press"
wait_for_line "CONSENT_ACCEPTED" "$answer_seconds" || fail "the press on Continue was not taken within ${answer_seconds} s"
first="$(grep -o -m1 -e CONSENT_ACCEPTED -e "$hold_ended_line" "$work/data/game.log" | head -n1)"
[ "$first" = CONSENT_ACCEPTED ] || fail "the press was taken only when the hold ended"
close_window "$window"
wait "$game_pid" 2>/dev/null
game_pid=""

# Second start: the window closed while held.
start_game
wait_for_hold_under_the_prompt
close_window "$window"
skip_if_hold_ended "close"
for _ in $(seq $((answer_seconds * 20))); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end within ${answer_seconds} s of its window being closed"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" = 0 ] || fail "the game ended with status $status"
has_line "CONSENT_ACCEPTED" && fail "a closed window was taken for consent"
echo "PASS: while held for its drawing programs, the consent took a press and a closed window ended the game"
