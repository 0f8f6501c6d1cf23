#!/usr/bin/env bash
# The real program with two slow sound devices, ALSA default devices that write into a FIFO. One
# is never read, so the first beep hangs inside the sound library for good; the other is read at
# 4410 bytes a second, so that the library's player waits seconds in a device write once the
# FIFO is full. With each the window must keep answering, and closing it must end the program at
# once: within 0.1 s on the slow device, and within 3 s, by the worker's time limit, on the one
# that never answers. In a third round on the slow device 200 misses, most of them cut short,
# leave the game's threads and open files within a few of those it had before the first beep.
set -euo pipefail
program="$1"
out="$2"
# The controls' places and middles in twips, from the layout tables.
source "$3"
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.log "$out/device"

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"
start_xvfb_for_game "$out/xvfb.log"
reader=""
trap 'stop_game_and_xvfb; [[ -z "$reader" ]] || kill "$reader" 2>/dev/null || true' EXIT

mkdir -p "$out/home"
cat >"$out/home/.asoundrc" <<EOF
pcm.!default { type file; slave.pcm "null"; file "$out/device"; format "raw" }
EOF

source "$(dirname "${BASH_SOURCE[0]}")/check.sh"
# Retries for up to 5 s, as a loaded machine may be late.
eventually() {
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
start_game() { # name of the round
    # With the sound's logging category on, so that a beep that never reaches the device says why.
    HOME="$out/home" CANBERRA_DRIVER=alsa QT_LOGGING_RULES="polinetta.sound.warning=true" \
        QT_MESSAGE_PATTERN="%{category}: %{message}" "$program" >"$out/game-$1.log" 2>&1 &
    game=$!
    # By the game's process: a search by its Japanese title finds nothing in the C locale, where
    # Qt writes the window's WM_NAME as Latin-1.
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" | awk 'NR == 1')
    [[ -n "$window" ]] || { echo "FAIL the game's window did not appear within 30 s"; exit 1; }
    sleep 0.5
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
# A thread of the game waits in the kernel on the FIFO: for a reader, or for room to write
# (pipe_write, anon_pipe_write in later kernels).
waits_in_the_kernel_for() { grep -qxE "$1" /proc/"$game"/task/*/wchan; }
# The game's threads or open files, now.
count_in() { ls /proc/"$game/$1" | wc -l; }
max() { echo $(($1 > $2 ? $1 : $2)); }
# What the sound may add to the game's threads and open files, however slow the device: the
# beeper's worker and one player of the sound library's; the files of that player (the device, the
# null device behind it, the sound's file, the two ends of the pipe that breaks it off) and the
# library's cache, with two to spare.
SOUND_THREADS=2
SOUND_FILES=8
ended() { ! kill -0 "$game" 2>/dev/null; }
# Closes the window as a window manager does, and checks that the program ends within the limit
# (ms) with status 0.
close_within() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/close-window.py" "$window"
    local start elapsed=0
    start=$(date +%s%N)
    while ! ended && ((elapsed < 3000)); do
        sleep 0.005
        elapsed=$((($(date +%s%N) - start) / 1000000))
    done
    elapsed=$((($(date +%s%N) - start) / 1000000))
    check "closing the window ends the program within $1 ms (saw $elapsed ms)" \
        eval "ended && ((elapsed < $1))"
    if ended; then
        local status=0
        wait "$game" || status=$?
        game=""
        check "with status 0 (saw $status)" test "$status" -eq 0
    fi
}
# On the rim of cell 1, whose given colour problem 1 shows in blue.
rim() { local place="PICTURE1_$1_PLACE" centre="PICTURE1_$1_CENTRE"; echo "$((${!place%% *} + 60)) ${!centre#* }"; }
cell_1_rim=($(rim 1))
source "$(dirname "${BASH_SOURCE[0]}")/press-points.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screen-colours.sh"

echo "# A device that never answers"
mkfifo "$out/device"
start_game never
click $(press_point CELL_0_LEFT) # a miss on the board before any problem: the first beep
if eventually waits_in_the_kernel_for wait_for_partner; then
    check "the first beep hangs in the sound device" true
else
    # Such as an event the sound theme lacks, or no libcanberra: the game gave up on the sound
    # before it reached the device, and said why.
    said=$(grep -m1 '^polinetta.sound: ' "$out/game-never.log" || true)
    check "the first beep hangs in the sound device; it never reached the device: \
${said:-the game said nothing in polinetta.sound}" false
fi
click $COMMAND1_CENTRE # set problem 1
check "the window still answers: $COMMAND1_CAPTION shows problem 1 (cell 1 blue)" \
    eventually colour_is "${cell_1_rim[@]}" "$SCREEN_BLUE"
close_within 3000
cat "$out/game-never.log"

# A FIFO at $out/device, read at 4410 bytes a second by the process $reader.
slow_device() {
    [[ -z "$reader" ]] || kill "$reader" 2>/dev/null || true
    rm -f "$out/device"
    mkfifo "$out/device"
    /usr/bin/python3 - "$out/device" <<'EOF' &
import os, sys, time
device = os.open(sys.argv[1], os.O_RDONLY)
while os.read(device, 441):
    time.sleep(0.1)
EOF
    reader=$!
}

echo "# A device read at 4410 bytes a second"
slow_device
start_game slow
# Five misses, 0.2 s apart: each alert is 24 KiB or so, and by the third the FIFO's 64 KiB are full.
for _ in $(seq 5); do
    click $(press_point CELL_0_LEFT)
    sleep 0.2
done
check "the sound library's player waits for room in the slow device" \
    eventually waits_in_the_kernel_for '(anon_)?pipe_write'
close_within 100
cat "$out/game-slow.log"

echo "# 200 misses on a device read at 4410 bytes a second"
slow_device
start_game many
threads_at_start=$(count_in task)
files_at_start=$(count_in fd)
most_threads=$threads_at_start
most_files=$files_at_start
# Misses 0.25 s apart, where the device takes some 5 s for an alert: once the FIFO is full, nearly
# every alert that plays is cut short. The counts are taken after every miss, so that a pile that
# drains before the end is still seen.
for _ in $(seq 200); do
    click $(press_point CELL_0_LEFT)
    sleep 0.25
    most_threads=$(max "$most_threads" "$(count_in task)")
    most_files=$(max "$most_files" "$(count_in fd)")
done
check "200 misses keep the sound's threads bounded: at most $((threads_at_start + SOUND_THREADS)) \
(saw $threads_at_start at the start, at most $most_threads)" \
    test "$most_threads" -le $((threads_at_start + SOUND_THREADS))
check "and its open files: at most $((files_at_start + SOUND_FILES)) \
(saw $files_at_start at the start, at most $most_files)" \
    test "$most_files" -le $((files_at_start + SOUND_FILES))
# The worker may be idle, and the program then ends the usual way, destroying the sound library's
# context: quick, but not as quick as leaving it to the process's end.
close_within 1000
cat "$out/game-many.log"
exit $((failures > 0))
