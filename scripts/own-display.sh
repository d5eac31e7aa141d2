# Sourced by the scripts that play the game in a window: a scratch folder `$work` and an Xvfb display of
# their own, both gone when the script ends. Set `game_pid` while a game runs: the clean-up kills it.
work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Starts Xvfb on a display number it picks itself (it writes the number) and points DISPLAY at it, with
# no audio device; returns non-zero when Xvfb did not start.
start_own_display() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || return 1
    export DISPLAY=":$(head -n1 "$work/display")"
    unset SDL_VIDEODRIVER
    export SDL_AUDIODRIVER=dummy
}
