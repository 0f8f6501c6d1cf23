# Sourced by the scripts that need an X server: start_xvfb [log] [WxH] starts Xvfb on a free
# display with a screen of 1024 x 768 unless told, exports DISPLAY once the server is ready, and
# leaves its process id in XVFB_PID.
start_xvfb() {
    local log="${1:-/dev/null}" screen="${2:-1024x768}"
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 4 -screen 0 "${screen}x24" -nolisten tcp 4>"$display_file" >"$log" 2>&1 &
    XVFB_PID=$!
    # A loaded machine, with many servers already running, may take many seconds.
    for _ in $(seq 600); do
        [[ -s "$display_file" ]] && break
        sleep 0.05
    done
    DISPLAY=":$(tr -d '\n' <"$display_file")"
    export DISPLAY
    rm -f "$display_file"
}

# For the scripts that play the real game: Xvfb as above, Qt on X11 at a scale of 1, and on exit
# the game (whose process id the script keeps in $game) and the server stopped.
start_xvfb_for_game() {
    start_xvfb "$@"
    game=""
    trap stop_game_and_xvfb EXIT
    export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0
}
stop_game_and_xvfb() {
    [[ -n "$game" ]] && kill "$game" 2>/dev/null || true
    kill "$XVFB_PID" 2>/dev/null || true
}
