#!/usr/bin/env bash
# Plays the real program under Xvfb with xdotool and checks the screen's pixels after each step.
set -euo pipefail
program="$1"
out="$2"
# The controls' places and middles in twips, from the layout tables, and the points pressed.
source "$3"
source "$(dirname "${BASH_SOURCE[0]}")/press-points.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screen-colours.sh"
mkdir -p "$out"
rm -f "$out"/*.png

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"
start_xvfb_for_game "$out/xvfb.log"

"$program" >"$out/game.log" 2>&1 &
game=$!
# By the game's process: a search by its Japanese title finds nothing in the C locale, where Qt
# writes the window's WM_NAME as Latin-1.
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" | awk 'NR == 1')
[[ -n "$window" ]] || { echo "FAIL the game's window did not appear within 30 s"; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")" # sets X, Y, WIDTH, HEIGHT
echo "window $window at $X,$Y size ${WIDTH}x${HEIGHT}"
read -r _ _ form_width form_height <<<"$FORM1_PLACE"
[[ "$WIDTH" == $((form_width / TWIPS_PER_PIXEL)) && "$HEIGHT" == $((form_height / TWIPS_PER_PIXEL)) ]] || { echo "FAIL: window size ${WIDTH}x${HEIGHT}"; exit 1; }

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
    local x=$((X + $1 / TWIPS_PER_PIXEL)) y=$((Y + $2 / TWIPS_PER_PIXEL))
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
# The pixels of a rectangle on the last screenshot, as one hash.
pixels_of() { # x, y, width, height, in twips
    local t=$TWIPS_PER_PIXEL
    convert "$shot" -crop "$(($3 / t))x$(($4 / t))+$((X + $1 / t))+$((Y + $2 / t))" +repage \
        -format '%#' info:
}
# Waits, as expect does, until a rectangle's pixels differ from (changed) or equal (same) a hash
# taken earlier: the sign that an action whose only mark is a new text has been handled.
expect_pixels() { # what, changed|same, x, y, width, height twips, hash
    local seen attempt
    for attempt in $(seq 25); do
        seen=$(pixels_of "$3" "$4" "$5" "$6")
        [[ ("$2" == changed && "$seen" != "$7") || ("$2" == same && "$seen" == "$7") ]] && break
        sleep 0.2
        import -window root "$shot"
    done
    if [[ ("$2" == changed && "$seen" != "$7") || ("$2" == same && "$seen" == "$7") ]]; then
        echo "ok   $1"
    else
        echo "FAIL $1: the pixels are not $2 ($shot)"
        failures=$((failures + 1))
    fi
}
click() { # x twips, y twips
    xdotool mousemove --sync $((X + $1 / TWIPS_PER_PIXEL)) $((Y + $2 / TWIPS_PER_PIXEL)) click 1
}
# The middle of a cell, and of its answer square.
cell_x() { local centre="PICTURE1_$1_CENTRE"; echo "${!centre% *}"; }
cell_y() { local centre="PICTURE1_$1_CENTRE"; echo "${!centre#* }"; }
# The cell's own colour shows on its rim, beside the answer square.
rim_x() { local place="PICTURE1_$1_PLACE"; echo $((${!place%% *} + 60)); }
# A point at an offset in twips from a control's top-left corner.
inside() { local place="$1_PLACE" left top; read -r left top _ <<<"${!place}"; echo "$((left + $2)) $((top + $3))"; }

shoot opened
expect "cell 0 at start (light green)" "$(rim_x 0)" "$(cell_y 0)" $SCREEN_DIAGONAL
expect "answer square 0 at start (light cyan)" "$(cell_x 0)" "$(cell_y 0)" $SCREEN_DIAGONAL_ANSWER
expect "cell 7 at start (pink)" "$(rim_x 7)" "$(cell_y 7)" $SCREEN_PLUS
expect "selected swatch at start (grey)" $PICTURE2_9_CENTRE $SCREEN_NO_CHOICE
expect "Command1 face (red)" $(inside COMMAND1 60 60) $SCREEN_COMMAND1
expect "Picture4 shows its picture (a cyan square)" $(inside PICTURE4 480 1080) $SCREEN_CYAN
# The first paint needs no image plugin, and the sound library waits for the first beep.
loaded=$( (grep -Eo '[^/]*(libcanberra|/imageformats/)[^ ]*$' "/proc/$game/maps" || true) | sort -u | tr '\n' ' ')
if [[ -z "$loaded" ]]; then
    echo "ok   nothing loaded before the first beep that the first paint does not need"
else
    echo "FAIL loaded at start-up: $loaded"
    failures=$((failures + 1))
fi

click $COMMAND1_CENTRE # Command1: set problem 1
shoot problem-set
expect "cell 0 blank" "$(cell_x 0)" "$(cell_y 0)" $SCREEN_BLANK
expect "cell 1 given blue" "$(cell_x 1)" "$(cell_y 1)" $SCREEN_BLUE
expect "cell 8 given cyan" "$(cell_x 8)" "$(cell_y 8)" $SCREEN_CYAN
expect "cell 12 given yellow" "$(cell_x 12)" "$(cell_y 12)" $SCREEN_YELLOW
expect "cell 24 given red" "$(cell_x 24)" "$(cell_y 24)" $SCREEN_RED

click $PICTURE2_4_CENTRE # swatch 4: cyan
shoot cyan-chosen
expect "selected swatch shows cyan" $PICTURE2_9_CENTRE $SCREEN_CYAN

click "$(cell_x 0)" "$(cell_y 0)" # right: cell 0 is cyan
shoot right-placement
expect "cell 0 filled cyan" "$(cell_x 0)" "$(cell_y 0)" $SCREEN_CYAN

# Text2, the miss count; blank cells look the same before a click is handled as after.
miss_box=($TEXT2_PLACE)
no_miss=$(pixels_of "${miss_box[@]}")
click "$(cell_x 2)" "$(cell_y 2)" # wrong: cell 2 is red
shoot miss
expect_pixels "the miss count goes up" changed "${miss_box[@]}" "$no_miss"
expect "cell 2 stays blank after a miss" "$(cell_x 2)" "$(cell_y 2)" $SCREEN_BLANK
one_miss=$(pixels_of "${miss_box[@]}")

click $COMMAND2_CENTRE # Command2: show the answers
shoot answers-shown
expect "answer square 2 shows red" "$(cell_x 2)" "$(cell_y 2)" $SCREEN_RED
expect "answer square 3 shows yellow" "$(cell_x 3)" "$(cell_y 3)" $SCREEN_YELLOW
expect "cell 2's rim stays blank" "$(rim_x 2)" "$(cell_y 2)" $SCREEN_BLANK

# With cell 3's own colour chosen, a click that reached the cell would fill it.
click $PICTURE2_2_CENTRE # swatch 2: yellow
shoot yellow-chosen
expect "selected swatch shows yellow" $PICTURE2_9_CENTRE $SCREEN_YELLOW
click "$(cell_x 3)" "$(cell_y 3)" # on a shown square: nothing
click $COMMAND2_CENTRE             # hide them again; once they are gone, that click was handled
shoot answers-hidden
expect "answer square 2 hidden" "$(cell_x 2)" "$(cell_y 2)" $SCREEN_BLANK
expect "cell 3 still blank" "$(cell_x 3)" "$(cell_y 3)" $SCREEN_BLANK
expect_pixels "the miss count stays" same "${miss_box[@]}" "$one_miss"

# Two quick presses 50 ms apart within 5 px: Qt takes the second for a double-click. On a
# neighbouring control it is that control's press; on the same one, no more.
quick_pair() { # x, y, then x, y, in twips
    sleep 0.5
    local t=$TWIPS_PER_PIXEL
    xdotool mousemove --sync $((X + $1 / t)) $((Y + $2 / t)) mousedown 1 sleep 0.02 mouseup 1 \
        sleep 0.03 mousemove $((X + $3 / t)) $((Y + $4 / t)) mousedown 1 sleep 0.02 mouseup 1
}
quick_pair $(press_point UP_LOW) $(press_point DOWN_HIGH) # ▲, then ▼: back at problem 1
click $COMMAND1_CENTRE
shoot quick-up-then-down
expect "up then down quickly sets problem 1 (cell 1 given blue)" "$(cell_x 1)" "$(cell_y 1)" $SCREEN_BLUE
expect "up then down quickly sets problem 1 (cell 4 blank)" "$(cell_x 4)" "$(cell_y 4)" $SCREEN_BLANK
quick_pair $(press_point BESIDE_SWATCH_1) $(press_point SWATCH_1_EDGE) # background, then swatch 1
shoot quick-background-then-swatch
expect "background then swatch 1 chooses blue" $PICTURE2_9_CENTRE $SCREEN_BLUE
click $PICTURE2_4_CENTRE # swatch 4: cyan, right for cell 0
quick_pair $(press_point FRAME_BAR) $(press_point CELL_0_RIM) # frame bar, then cell 0's rim
shoot quick-bar-then-cell
expect "frame bar then cell 0's rim fills cell 0 cyan" "$(cell_x 0)" "$(cell_y 0)" $SCREEN_CYAN
quick_pair $(press_point BESIDE_COMMAND2) $(press_point COMMAND2_EDGE) # Label4, then Command2
shoot quick-label-then-button
expect "Label4 then Command2 shows the answers" "$(cell_x 2)" "$(cell_y 2)" $SCREEN_RED
click $PICTURE2_1_CENTRE # swatch 1: blue, right for cell 7
quick_pair $(press_point SQUARE_7) $(press_point CELL_7_RIM) # answer square 7, then the rim
shoot quick-square-then-rim
expect "answer square 7 then its rim fills cell 7 blue" "$(rim_x 7)" "$(cell_y 7)" $SCREEN_BLUE
quick_pair $(press_point COMMAND2_HIGH) $(press_point COMMAND2_LOW) # Command2 twice: one click
click $PICTURE2_3_CENTRE # swatch 3: once green shows, the pair before it was handled
shoot quick-button-twice
expect "selected swatch shows green" $PICTURE2_9_CENTRE $SCREEN_GREEN
expect "Command2 pressed twice quickly hides the answers once" "$(cell_x 2)" "$(cell_y 2)" $SCREEN_BLANK

kill -0 "$game" || { echo "FAIL: the game is no longer running"; exit 1; }
echo "screenshots in $out"
if ((failures > 0)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
