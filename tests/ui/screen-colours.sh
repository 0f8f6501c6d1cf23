# The colours the end-to-end scripts expect on the screen, as RRGGBB, sourced by them after
# design-values.sh. They are the design's, written out again, so that a change of a colour in the
# code must be made here too: ScreenColoursAreTheDesigns, a quick test, compares each with the
# window's tables (design-values.sh), and the scripts compare the screen with these.
SCREEN_RED=FF0000             # the palette, colour numbers 1 to 5 (swatches Picture2 0 to 4)
SCREEN_BLUE=0000FF
SCREEN_YELLOW=FFFF00
SCREEN_GREEN=00C000
SCREEN_CYAN=00FFFF
SCREEN_BLANK=C0C0C0           # BlankColor: a cell still to be filled, an answer square hidden
SCREEN_NO_CHOICE=C0C0C0       # the selected-colour swatch Picture2 9 before any choice
SCREEN_COMMAND1=FF0000        # Command1's face, the layout's own red
SCREEN_DIAGONAL=C0FFC0        # before the first problem: a cell on a diagonal,
SCREEN_PLUS=FF80FF            # a cell of the centre plus,
SCREEN_DIAGONAL_ANSWER=C0FFFF # and the answer square of a cell on a diagonal
