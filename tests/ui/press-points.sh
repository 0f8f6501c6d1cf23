# The points off a control's centre that the end-to-end scripts press, sourced by them after
# design-values.sh. Each names the control it means to press, the control it is measured from and
# the offset in twips from that control's top-left corner; FORM1 is the window's own background.
# A point beside a neighbour, for a quick pair of presses, is measured from that neighbour, so that
# the pair stays within Qt's double-click distance wherever the controls move. PressPointsTest
# checks that the control meant lies on top at every point, and at every centre the scripts press.
PRESS_UP_LOW=(COMMAND3 COMMAND3 180 330)              # ▲, above the top of ▼
PRESS_DOWN_HIGH=(COMMAND4 COMMAND4 180 30)            # ▼, just below ▲
PRESS_BESIDE_SWATCH_1=(FORM1 PICTURE2_1 -60 120)      # the background left of swatch 1
PRESS_SWATCH_1_EDGE=(PICTURE2_1 PICTURE2_1 0 120)     # swatch 1's left edge
PRESS_FRAME_BAR=(PICTURE6_1 PICTURE6_1 75 240)        # the frame's left bar beside cell 0
PRESS_CELL_0_RIM=(PICTURE1_0 PICTURE1_0 30 240)       # cell 0's rim, beside that bar
PRESS_BESIDE_COMMAND2=(LABEL4 COMMAND2 -45 480)       # Label4, left of Command2
PRESS_COMMAND2_EDGE=(COMMAND2 COMMAND2 15 480)        # Command2's left edge
PRESS_SQUARE_7=(PICTURE3_7 PICTURE1_7 165 270)        # answer square 7, shown
PRESS_CELL_7_RIM=(PICTURE1_7 PICTURE1_7 105 270)      # cell 7's rim, beside its square
PRESS_COMMAND2_HIGH=(COMMAND2 COMMAND2 570 255)       # Command2, twice in a row
PRESS_COMMAND2_LOW=(COMMAND2 COMMAND2 570 315)
PRESS_CELL_0_LEFT=(PICTURE1_0 PICTURE1_0 60 307)      # cell 0's rim at its middle height

# The point of PRESS_<name>, in twips within the window's client area.
press_point() {
    local -n press="PRESS_$1"
    local place="${press[1]}_PLACE" left top
    read -r left top _ <<<"${!place}"
    echo "$((left + press[2])) $((top + press[3]))"
}
