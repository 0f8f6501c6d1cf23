#!/usr/bin/env bash
# The game and the bare Qt window side by side on one Xvfb in a session bus, with no assistive
# technology: clicks on a cell and keys in the number box timed to their pixels, then the clock
# running in both, each measured over the same interleaved rounds by InteractionLatency.
#   interaction.sh <build folder> <rounds> [clock rounds]
# game=<program> in the environment plays another build of the game, such as an earlier one.
set -euo pipefail
build="$1"
rounds="$2"
clock_rounds="${3:-$rounds}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [[ "${4:-}" != --in-session ]]; then
    source "$here/../tools/xvfb.sh"
    start_xvfb /dev/null 1400x800
    trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
    exec dbus-run-session -- "$0" "$build" "$rounds" "$clock_rounds" --in-session
fi

export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0
source "$build/design-values.sh"
pixel() { echo $(($1 / TWIPS_PER_PIXEL)); }
centre() { # control: its centre in the window
    local place="${1}_CENTRE" x y
    read -r x y <<<"${!place}"
    echo "$(pixel "$x"),$(pixel "$y")"
}
"${game:-$build/app/polinetta}" >/dev/null 2>&1 &
game_pid=$!
"$build/bench/BareQtWindow" --clock >/dev/null 2>&1 &
bare=$!
trap 'kill $game_pid $bare 2>/dev/null || true' EXIT
game_window=$(xdotool search --sync --onlyvisible --pid "$game_pid" | head -1)
bare_window=$(xdotool search --sync --onlyvisible --pid "$bare" | head -1)
# Beside the game, where the screen has room for both.
xdotool windowmove "$bare_window" 700 110
sleep 1

# Problem 1 set, cyan chosen, and its blank top-left cell clicked; its rim is the probe (the bare
# window's answer square covers the cell's middle, which takes no click, so the cell does).
read -r left top width height <<<"$PICTURE1_0_PLACE"
probe="$(($(pixel "$left") + 3)),$(pixel $((top + height / 2)))"
cell="$(centre PICTURE1_0)"
set_and_choose=("$(centre COMMAND1)" "$(centre PICTURE2_4)")
"$build/bench/InteractionLatency" click "$rounds" "$game_window" "${set_and_choose[@]}" "$cell" \
    "$probe" -- "$bare_window" "${set_and_choose[@]}" "$cell" "$probe"

read -r left top width height <<<"$TEXT1_PLACE"
box="$(($(pixel "$left") + 3)),$(($(pixel "$top") + 3)),$(($(pixel "$width") - 6)),$(($(pixel "$height") - 6))"
"$build/bench/InteractionLatency" key "$rounds" "$game_window" "$box" -- "$bare_window" "$box"

# The game's clock restarted by a problem set; the bare window's timer has run since its start.
xdotool mousemove --window "$game_window" $(centre COMMAND1 | tr , ' ') click 1
xdotool mousemove 1390 790
sleep 2
"$build/bench/InteractionLatency" clock "$clock_rounds" "$game_pid" -- "$bare"
