#!/usr/bin/env bash
# The real program with a sound device that never answers: its ALSA default device writes into a
# FIFO that nobody reads, so the first beep hangs inside the sound library for good. The window
# must keep answering, and closing it must end the program at once.
set -euo pipefail
program="$1"
out="$2"
# The controls' places and middles in twips, from the layout tables.
source "$3"
mkdir -p "$out"
rm -f "$out"/*.png "$out/device"

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"
start_xvfb_for_game "$out/xvfb.log"

mkfifo "$out/device"
mkdir -p "$out/home"
cat >"$out/home/.asoundrc" <<EOF
pcm.!default { type file; slave.pcm "null"; file "$out/device"; format "raw" }
EOF
HOME="$out/home" CANBERRA_DRIVER=alsa "$program" >"$out/game.log" 2>&1 &
game=$!
# By the game's process: a search by its Japanese title finds nothing in the C locale, where Qt
# writes the window's WM_NAME as Latin-1.
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" | awk 'NR == 1')
[[ -n "$window" ]] || { echo "FAIL the game's window did not appear within 30 s"; exit 1; }
sleep 0.5

source "$(dirname "${BASH_SOURCE[0]}")/check.sh"
# Retries for up to 5 s, as a loaded machine may be late.
eventually() {
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
click() { # x, y in the window, twips
    local t=$TWIPS_PER_PIXEL
    xdotool mousemove --window "$window" $(($1 / t)) $(($2 / t)) sleep 0.05 click 1
}
colour_at() { # x, y in the window, twips; RRGGBB on a fresh screenshot
    import -window "$window" "$out/window.png"
    local t=$TWIPS_PER_PIXEL
    convert "$out/window.png" -format "%[hex:p{$(($1 / t)),$(($2 / t))}]" info: | cut -c1-6
}
colour_is() { [[ "$(colour_at "$1" "$2")" == "$3" ]]; }
# A thread of the game waits in the kernel for the FIFO's reader.
device_hangs() { grep -qx wait_for_partner /proc/"$game"/task/*/wchan; }
# On the rim of cell 0, and of cell 1, whose given colour problem 1 shows in blue.
rim() { local place="PICTURE1_$1_PLACE" centre="PICTURE1_$1_CENTRE"; echo "$((${!place%% *} + 60)) ${!centre#* }"; }
cell_1_rim=($(rim 1))
source "$(dirname "${BASH_SOURCE[0]}")/press-points.sh"

click $(press_point CELL_0_LEFT) # a miss on the board before any problem: the first beep
check "the first beep hangs in the sound device" eventually device_hangs
click $COMMAND1_CENTRE # 問題セット
check "the window still answers: 問題セット shows problem 1 (cell 1 blue)" \
    eventually colour_is "${cell_1_rim[@]}" 0000FF

/usr/bin/python3 - "$window" <<'EOF'
import sys
from Xlib import X, display, protocol
screen = display.Display()
window = screen.create_resource_object("window", int(sys.argv[1]))
protocols = screen.intern_atom("WM_PROTOCOLS")
delete = screen.intern_atom("WM_DELETE_WINDOW")
window.send_event(protocol.event.ClientMessage(
    window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0])))
screen.flush()
EOF
start=$(date +%s%N)
ended() { ! kill -0 "$game" 2>/dev/null; }
for _ in $(seq 30); do
    ended && break
    sleep 0.1
done
check "closing the window ends the program within 3 s" ended
echo "ended $((($(date +%s%N) - start) / 1000000)) ms after the close"
if ended; then
    status=0
    wait "$game" || status=$?
    game=""
    check "with status 0 (saw $status)" test "$status" -eq 0
fi

cat "$out/game.log"
exit $((failures > 0))
