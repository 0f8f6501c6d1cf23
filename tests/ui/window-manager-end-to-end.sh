#!/usr/bin/env bash
# The real program under three window managers, openbox, xfwm4 and mutter, each on its own Xvfb
# and session bus, on screens of several sizes: the outer frame (the client area widened by
# _NET_FRAME_EXTENTS) is at its place at start, after maximise and restore, and after minimise and
# restore; maximised, the window fills the screen and its controls stay where they were. The place
# is the design's wherever the frame fits the screen; on a smaller screen the frame is moved, not
# sized, just enough to fit, its top-left corner first.
set -euo pipefail
program="$1"
out="$2"
# The controls' places in twips, from the layout tables.
values="$3"
source "$values"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# The manager, the screen, and the frame's place there ("design" for the design's).
cases=(
    "openbox|1024x768|design"
    "xfwm4 --compositor=off|1024x768|design"
    "mutter --x11 --replace|1024x768|design"
    "openbox|1920x1080|design"
    "xfwm4 --compositor=off|1280x1024|design"
    "mutter --x11 --replace|1600x1200|design"
    "openbox|640x480|95,0"
    "openbox|800x600|114,0"
)

if [[ "${4:-}" != --under ]]; then
    for tool in openbox xfwm4 mutter wmctrl xdotool xprop xwininfo dbus-run-session Xvfb import; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
    done
    rm -rf "$out"
    failed=()
    for case in "${cases[@]}"; do
        IFS='|' read -r manager screen place <<<"$case"
        name="${manager%% *}-$screen"
        echo "--- under $manager on $screen"
        mkdir -p "$out/$name"/{home,runtime,config,data,cache}
        chmod 700 "$out/$name/runtime"
        # What each manager keeps (xfconf's settings, mutter's state) stays in the test's folder.
        status=0
        HOME="$out/$name/home" XDG_RUNTIME_DIR="$out/$name/runtime" \
            XDG_CONFIG_HOME="$out/$name/config" XDG_DATA_HOME="$out/$name/data" \
            XDG_CACHE_HOME="$out/$name/cache" \
            dbus-run-session -- "$0" "$program" "$out/$name" "$values" --under "$manager" \
            "$screen" "$place" 2>"$out/$name/session.log" || status=$?
        ((status == 0)) || failed+=("$name")
    done
    if ((${#failed[@]} > 0)); then
        echo "failed under: ${failed[*]}"
        exit 1
    fi
    echo "all checks passed in ${#cases[@]} cases"
    exit 0
fi

# One window manager, inside its session bus.
read -r -a manager <<<"$5"
source "$here/../../tools/xvfb.sh"
source "$here/x11-window.sh"
start_xvfb_for_game "$out/xvfb.log" "$6"
"${manager[@]}" >"$out/window-manager.log" 2>&1 &
manager_pid=$!
trap 'stop_game_and_xvfb; kill "$manager_pid" 2>/dev/null || true' EXIT
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
    { echo "FAIL: ${manager[0]} did not start (see $out/window-manager.log)"; exit 1; }

"$program" >"$out/game.log" 2>&1 &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" | awk 'NR == 1')
screen=$(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
read -r left top width height <<<"$FORM1_PLACE"
placed="$7"
[[ "$placed" != design ]] || placed="$((left / TWIPS_PER_PIXEL)),$((top / TWIPS_PER_PIXEL))"
frame_placed="$((width / TWIPS_PER_PIXEL))x$((height / TWIPS_PER_PIXEL)) at $placed"
# A point of Command1's face, 60 twips inside its corner, in the client area's pixels.
read -r left top _ <<<"$COMMAND1_PLACE"
face_x=$(((left + 60) / TWIPS_PER_PIXEL)) face_y=$(((top + 60) / TWIPS_PER_PIXEL))

# Reads the outer frame into frame ("WxH at X,Y"), the client area's place into client_x and
# client_y, and the window's _NET_WM_STATE into state.
read_frame() {
    read_x11_window "$window"
    frame="$((client_width + frame_left + frame_right))x$((client_height + frame_top + frame_bottom))"
    frame+=" at $((client_x - frame_left)),$((client_y - frame_top))"
}

failures=0
step=0
# The manager may answer late on a loaded machine: each check looks again for up to 10 s.
frame_is() { # outer frame, a state the window is in ("" for none), a state it is not in
    [[ "$frame" == "$1" && ("$2" == "" || "$state" == *"$2"*) && ("$3" == "" || "$state" != *"$3"*) ]]
}
expect() { # what, then as frame_is
    local attempt
    for attempt in $(seq 50); do
        read_frame
        frame_is "$2" "$3" "$4" && break
        sleep 0.2
    done
    step=$((step + 1))
    shot="$out/$(printf '%02d' "$step")-${1// /-}.png"
    # For the record only: a compositing manager shows a new or restored window a moment later.
    sleep 0.5
    import -window root "$shot"
    if frame_is "$2" "$3" "$4"; then
        echo "ok   ${manager[0]} on $screen, $1: outer $frame ($state)"
    else
        echo "FAIL ${manager[0]} on $screen, $1: outer $frame ($state), expected $2${3:+ and $3}${4:+, not $4}"
        failures=$((failures + 1))
    fi
}
# Command1's face, read from the window's own pixels: on a loaded machine mutter's compositor
# may show a newly mapped window black on the screen for many seconds, until the window next
# repaints, though the window has drawn itself.
expect_controls_in_place() {
    local seen attempt
    for attempt in $(seq 25); do
        import -window "$window" "$out/client.png"
        seen=$(convert "$out/client.png" -format "%[hex:p{$face_x,$face_y}]" info: | cut -c1-6)
        [[ "$seen" == "$COMMAND1_BACK" ]] && break
        sleep 0.2
    done
    if [[ "$seen" == "$COMMAND1_BACK" ]]; then
        echo "ok   ${manager[0]} on $screen, $1: Command1 in its place"
    else
        echo "FAIL ${manager[0]} on $screen, $1: saw $seen where Command1's face ($COMMAND1_BACK) belongs ($shot)"
        failures=$((failures + 1))
    fi
}

expect "start" "$frame_placed" "" "MAXIMIZED"
expect_controls_in_place "start"
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
expect "maximised" "$screen at 0,0" "MAXIMIZED_VERT" ""
expect_controls_in_place "maximised"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
expect "restored" "$frame_placed" "" "MAXIMIZED"
expect_controls_in_place "restored"
xdotool windowminimize "$window"
expect "minimised" "$frame_placed" "HIDDEN" ""
xdotool windowactivate "$window"
expect "restored from minimised" "$frame_placed" "" "HIDDEN"
expect_controls_in_place "restored from minimised"

kill -0 "$game" || { echo "FAIL: the game is no longer running"; exit 1; }
if ((failures > 0)); then
    echo "$failures check(s) failed under ${manager[0]} on $screen"
    exit 1
fi
