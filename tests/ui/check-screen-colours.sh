#!/usr/bin/env bash
# The colours the end-to-end scripts expect (screen-colours.sh) are the window's: the palette's
# swatches, BlankColor, the selected swatch before a choice, Command1's face and the board
# before the first problem, as the tables
# give them in design-values.sh. Quick, so that a change of the palette that leaves a script's
# colour behind is seen before the end-to-end tests run.
#   check-screen-colours.sh <design-values.sh>
set -euo pipefail
source "$1"
source "$(dirname "${BASH_SOURCE[0]}")/screen-colours.sh"
failures=0
same() { # what, the scripts' colour, the design's
    if [[ "$2" == "$3" ]]; then
        echo "ok   $1: $2"
    else
        echo "FAIL $1: the scripts expect $2, the design has $3 (tests/ui/screen-colours.sh)"
        failures=$((failures + 1))
    fi
}
same "red, swatch 0" "$SCREEN_RED" "$PICTURE2_0_BACK"
same "blue, swatch 1" "$SCREEN_BLUE" "$PICTURE2_1_BACK"
same "yellow, swatch 2" "$SCREEN_YELLOW" "$PICTURE2_2_BACK"
same "green, swatch 3" "$SCREEN_GREEN" "$PICTURE2_3_BACK"
same "cyan, swatch 4" "$SCREEN_CYAN" "$PICTURE2_4_BACK"
same "a blank cell" "$SCREEN_BLANK" "$BLANK_COLOR"
same "the selected swatch before a choice" "$SCREEN_NO_CHOICE" "$PICTURE2_9_BACK"
same "Command1's face" "$SCREEN_COMMAND1" "$COMMAND1_BACK"
same "cell 0 before the first problem" "$SCREEN_DIAGONAL" "$PICTURE1_0_BACK"
same "cell 7 before the first problem" "$SCREEN_PLUS" "$PICTURE1_7_BACK"
read -ra answer_colours <<<"$PICTURE3_BACKS"
same "answer square 0 before the first problem" "$SCREEN_DIAGONAL_ANSWER" "${answer_colours[0]}"
((failures == 0)) || exit 1
