#!/usr/bin/env bash
# Plays the real program under Xvfb with xdotool and checks the screen's pixels after each step.
set -euo pipefail
program="$1"
out="$2"
mkdir -p "$out"
rm -f "$out"/*.png

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"
start_xvfb_for_game "$out/xvfb.log"

"$program" >"$out/game.log" 2>&1 &
game=$!
window=$(xdotool search --sync --onlyvisible --name 'ポリネッタ' | awk 'NR == 1')
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")" # sets X, Y, WIDTH, HEIGHT
echo "window $window at $X,$Y size ${WIDTH}x${HEIGHT}"
[[ "$WIDTH" == 545 && "$HEIGHT" == 644 ]] || { echo "FAIL: window size ${WIDTH}x${HEIGHT}"; exit 1; }

failures=0
step=0
shoot() {
    step=$((step + 1))
    sleep 0.3
    shot="$out/$(printf '%02d' "$step")-$1.png"
    import -window root "$shot"
}
# Twips inside the window to a colour on the last screenshot, as RRGGBB.
colour_at() {
    local x=$((X + $1 / 15)) y=$((Y + $2 / 15))
    convert "$shot" -format "%[hex:p{$x,$y}]" info: | cut -c1-6
}
# A loaded machine may repaint late, so a wrong colour is looked at again for up to 5 s.
expect() { # what, x twips, y twips, RRGGBB
    local seen attempt
    for attempt in $(seq 25); do
        seen=$(colour_at "$2" "$3")
        [[ "$seen" == "$4" ]] && break
        sleep 0.2
        import -window root "$shot"
    done
    if [[ "$seen" == "$4" ]]; then
        echo "ok   $1: $seen"
    else
        echo "FAIL $1: expected $4, saw $seen ($shot)"
        failures=$((failures + 1))
    fi
}
click() { # x twips, y twips
    xdotool mousemove --sync $((X + $1 / 15)) $((Y + $2 / 15)) click 1
}
# The middle of a cell, and of its answer square.
cell_x() { echo $((480 + 720 * ($1 % 5) + 307)); }
cell_y() { echo $((360 + 720 * ($1 / 5) + 307)); }
# The cell's own colour shows on its rim, beside the answer square.
rim_x() { echo $((480 + 720 * ($1 % 5) + 60)); }

shoot opened
expect "cell 0 at start (light green)" "$(rim_x 0)" "$(cell_y 0)" C0FFC0
expect "answer square 0 at start (light cyan)" "$(cell_x 0)" "$(cell_y 0)" C0FFFF
expect "cell 7 at start (pink)" "$(rim_x 7)" "$(cell_y 7)" FF80FF
expect "selected swatch at start (grey)" 3667 4867 C0C0C0
expect "Command1 face (red)" 6540 660 FF0000
expect "Picture4 shows its picture (a cyan square)" 5520 4680 00FFFF
# The first paint needs no image plugin, and the sound library waits for the first beep.
loaded=$( (grep -Eo '[^/]*(libcanberra|/imageformats/)[^ ]*$' "/proc/$game/maps" || true) | sort -u | tr '\n' ' ')
if [[ -z "$loaded" ]]; then
    echo "ok   nothing loaded before the first beep that the first paint does not need"
else
    echo "FAIL loaded at start-up: $loaded"
    failures=$((failures + 1))
fi

click 7027 907 # Command1: set problem 1
shoot problem-set
expect "cell 0 blank" "$(cell_x 0)" "$(cell_y 0)" C0C0C0
expect "cell 1 given blue" "$(cell_x 1)" "$(cell_y 1)" 0000FF
expect "cell 8 given cyan" "$(cell_x 8)" "$(cell_y 8)" 00FFFF
expect "cell 12 given yellow" "$(cell_x 12)" "$(cell_y 12)" FFFF00
expect "cell 24 given red" "$(cell_x 24)" "$(cell_y 24)" FF0000

click 2587 4867 # swatch 4: cyan
shoot cyan-chosen
expect "selected swatch shows cyan" 3667 4867 00FFFF

click "$(cell_x 0)" "$(cell_y 0)" # right: cell 0 is cyan
shoot right-placement
expect "cell 0 filled cyan" "$(cell_x 0)" "$(cell_y 0)" 00FFFF

click "$(cell_x 2)" "$(cell_y 2)" # wrong: cell 2 is red
shoot miss
expect "cell 2 stays blank after a miss" "$(cell_x 2)" "$(cell_y 2)" C0C0C0

click 7027 1627 # Command2: show the answers
shoot answers-shown
expect "answer square 2 shows red" "$(cell_x 2)" "$(cell_y 2)" FF0000
expect "answer square 3 shows yellow" "$(cell_x 3)" "$(cell_y 3)" FFFF00
expect "cell 2's rim stays blank" "$(rim_x 2)" "$(cell_y 2)" C0C0C0

click "$(cell_x 3)" "$(cell_y 3)" # on a shown square: nothing
click 7027 1627                   # hide them again
shoot answers-hidden
expect "cell 3 still blank" "$(cell_x 3)" "$(cell_y 3)" C0C0C0

kill -0 "$game" || { echo "FAIL: the game is no longer running"; exit 1; }
echo "screenshots in $out"
if ((failures > 0)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
