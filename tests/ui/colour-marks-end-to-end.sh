#!/usr/bin/env bash
# The desktop entry's action for the colours' marks, run as a launcher runs it: its Exec= read from
# the installed entry, its program found on PATH. Beside the same program started plainly, the
# window shows a mark in each swatch and in the selected colour, and nothing else changes before a
# problem is set.
#   colour-marks-end-to-end.sh <program> <output folder> <design-values.sh>
# With POLINETTA_BUILD_DIR set, that build is installed into a prefix in the output folder first;
# otherwise the program is installed already, its entry in ../share/applications beside it.
set -euo pipefail
program="$1"
out="$2"
source "$3"
source "$(dirname "${BASH_SOURCE[0]}")/check.sh"
rm -rf "$out"
mkdir -p "$out"

if [[ -n "${POLINETTA_BUILD_DIR:-}" ]]; then
    cmake --install "$POLINETTA_BUILD_DIR" --prefix "$out/prefix" >"$out/install.log"
    bin="$out/prefix/bin"
    entry="$out/prefix/share/applications/$POLINETTA_APP_ID.desktop"
else
    bin="$(dirname "$program")"
    entry="$bin/../share/applications/$POLINETTA_APP_ID.desktop"
fi
echo "entry: $entry"
check "the installed entry is valid" desktop-file-validate "$entry"
check "the entry offers the action" grep -qx 'Actions=colour-marks;' "$entry"
# A key of the action's group.
action_key() {
    awk -v key="$1" '/^\[/ { inside = ($0 == "[Desktop Action colour-marks]") }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$entry"
}
check "the action is named in Japanese" test "$(action_key 'Name[ja]')" = "色に印を付けて遊ぶ"
exec_line="$(action_key Exec)"
read -r -a action <<<"$exec_line"
check "the action runs the game by its name: $exec_line" test "${action[0]:-}" = polinetta
if ((failures > 0)); then
    echo "$failures check(s) of the entry failed: no action to run"
    exit 1
fi
export PATH="$bin:$PATH"

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"
start_xvfb_for_game "$out/xvfb.log"

# Starts a command, waits for its window and leaves its id in $window and the process in $game.
start() {
    "$@" >"$out/$(basename "$1").log" 2>&1 &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" | awk 'NR == 1')
    sleep 0.5
}
stop() {
    kill "$game"
    wait "$game" || true
    game=""
}
# A control's inner area (inside its 2-pixel border) as ImageMagick's geometry, from its place.
inner() {
    local -n place="${1}_PLACE"
    read -r left top width height <<<"$place"
    echo "$((width / TWIPS_PER_PIXEL - 4))x$((height / TWIPS_PER_PIXEL - 4))+$((left / TWIPS_PER_PIXEL + 2))+$((top / TWIPS_PER_PIXEL + 2))"
}
# The pixels within a geometry that stand out from the same pixels of another screenshot: 40 %
# of the colour cube's diagonal away, so that a mark's antialiased edge counts only where dark.
standing_out() {
    compare -metric AE -fuzz 40% "$1[$3]" "$2[$3]" null: 2>&1 || true
}
colours_in() {
    convert "$1" -crop "$2" +repage -format '%k' info:
}

# Green chosen: the selected colour shows green, with its mark where marks are shown.
choose_green() {
    read -r x y <<<"$PICTURE2_3_CENTRE"
    xdotool mousemove --window "$window" $((x / TWIPS_PER_PIXEL)) $((y / TWIPS_PER_PIXEL)) click 1
    sleep 0.5
}

start polinetta
import -window "$window" "$out/plain.png"
choose_green
import -window "$window" "$out/plain-green.png"
stop
start "${action[@]}"
import -window "$window" "$out/marked.png"
choose_green
import -window "$window" "$out/marked-green.png"
stop

check "the window keeps its size" test "$(identify -format '%wx%h' "$out/plain.png")" = \
    "$(identify -format '%wx%h' "$out/marked.png")"
for swatch in 0 1 2 3 4; do
    area="$(inner "PICTURE2_$swatch")"
    check "swatch $swatch is one colour without marks" test "$(colours_in "$out/plain.png" "$area")" = 1
    ink="$(standing_out "$out/plain.png" "$out/marked.png" "$area")"
    check "swatch $swatch carries a mark ($ink pixels stand out)" test "$ink" -ge 8
done
# The square within the olive frame's outer edges, as wide as its top bar.
read -r board_left board_top board_width _ <<<"$PICTURE5_0_PLACE"
board="$((board_width / TWIPS_PER_PIXEL))x$((board_width / TWIPS_PER_PIXEL))+$((board_left / TWIPS_PER_PIXEL))+$((board_top / TWIPS_PER_PIXEL))"
differing=$(compare -metric AE "$out/plain.png[$board]" "$out/marked.png[$board]" null: 2>&1 || true)
check "the board before a problem, with no palette colour on it, is unchanged ($differing differ)" \
    test "$differing" = 0
picture="$(inner PICTURE4)"
differing=$(compare -metric AE "$out/plain.png[$picture]" "$out/marked.png[$picture]" null: 2>&1 || true)
check "the picture is the marked one ($differing pixels differ)" test "$differing" -gt 0
area="$(inner PICTURE2_9)"
check "the selected colour is green without marks" test "$(colours_in "$out/plain-green.png" "$area")" = 1
ink="$(standing_out "$out/plain-green.png" "$out/marked-green.png" "$area")"
check "the selected colour carries green's mark ($ink pixels stand out)" test "$ink" -ge 20

if ((failures > 0)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
