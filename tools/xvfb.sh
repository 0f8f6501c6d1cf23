# Sourced by the scripts that need an X server: start_xvfb starts Xvfb on a free display,
# exports DISPLAY once the server is ready, and leaves its process id in XVFB_PID.
start_xvfb() {
    local log="${1:-/dev/null}"
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$display_file" >"$log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 200); do
        [[ -s "$display_file" ]] && break
        sleep 0.05
    done
    DISPLAY=":$(tr -d '\n' <"$display_file")"
    export DISPLAY
    rm -f "$display_file"
}
