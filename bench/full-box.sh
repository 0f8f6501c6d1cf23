#!/usr/bin/env bash
# Pastes a long text into one of the game's text boxes and measures the game left idle with the
# box focused: CPU share and event-loop reply time, then the resident memory once ▲ has
# replaced the number box's text. Needs an X display with a window manager.
#
#   full-box.sh <build dir> <Text1|Text2|Text3> <characters> <code point in hex> [seconds]
set -euo pipefail
build="$1"
box="$2"
characters="$3"
code_point="$4"
seconds="${5:-10}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

game="" owner=""
cleanup() {
    [[ -n "$game" ]] && kill "$game" 2>/dev/null || true
    [[ -n "$owner" ]] && kill "$owner" 2>/dev/null || true
}
trap cleanup EXIT

"$build/app/polinetta" 2>/dev/null &
game=$!
window=$(xdotool search --sync --onlyvisible --pid "$game" | awk 'NR == 1')
coproc OWNER { exec "$build/bench/ClipboardOwner" "$characters" "$code_point"; }
owner=$OWNER_PID
read -r _ <&"${OWNER[0]}"

# The middle of a control in the window's pixels, from the layout tables.
source "$build/design-values.sh"
centre() {
    local twips="${1^^}_CENTRE"
    read -r x y <<<"${!twips}"
    echo "$((x / TWIPS_PER_PIXEL)) $((y / TWIPS_PER_PIXEL))"
}
xdotool mousemove --window "$window" $(centre "$box") click 1
sleep 0.3
xdotool key --window "$window" ctrl+a ctrl+v
sleep 0.5
figures=$(/usr/bin/python3 "$here/full-box-cost.py" "$game" "$window" "$seconds")
resident=$(awk '/VmRSS/ {printf "%.1f MB", $2 / 1024}' "/proc/$game/status")
# What the box kept, copied back out of it.
kill "$owner"
owner=""
xdotool key --window "$window" ctrl+a ctrl+c
sleep 0.3
kept=$(/usr/bin/python3 "$here/clipboard-length.py")
echo "$box, $characters × U+$code_point pasted, $kept kept: $figures, resident $resident"
if [[ "$box" == Text1 ]]; then
    xdotool mousemove --window "$window" $(centre Command3) click 1 # ▲
    sleep 2
    echo "  resident after ▲ replaced it: $(awk '/VmRSS/ {printf "%.1f MB", $2 / 1024}' "/proc/$game/status")"
fi
