#!/usr/bin/env bash
# The real program takes no options: Qt's own leave the window as designed. Without a display, or
# with one it cannot open, it says so in one line and exits with status 1, giving the reason where
# the system refused what the window needs. It prints nothing where the session names no runtime
# folder.
set -euo pipefail
program="$1"
out="$2"
mkdir -p "$out"
rm -f "$out"/*.png
source "$(dirname "${BASH_SOURCE[0]}")/check.sh"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$out/no-display.out" \
    2>"$out/no-display.err" || status=$?
echo "without a display: status $status, said: $(cat "$out/no-display.err")"
check "without a display the status is 1" test "$status" -eq 1
check "without a display it says so in one line" \
    test "$(wc -l <"$out/no-display.err")" -eq 1 -a ! -s "$out/no-display.out"
check "the line names the missing display" grep -q 'no display' "$out/no-display.err"

# A display that is named but does not answer, or a platform that does not exist, ends the same
# way: one line and status 1, not Qt's abort.
# A display is silent only if nothing takes a connection to it: neither its socket file nor
# Linux's abstract socket of the same name, on which a server answers even without the file.
answers() { # display number
    /usr/bin/python3 - "$1" <<'PYTHON'
import socket, sys
for address in ("\0/tmp/.X11-unix/X" + sys.argv[1], "/tmp/.X11-unix/X" + sys.argv[1]):
    try:
        socket.socket(socket.AF_UNIX).connect(address)
    except OSError:
        continue
    sys.exit(0)
sys.exit(1)
PYTHON
}
silent_display=90
while [[ -e /tmp/.X$silent_display-lock ]] || answers "$silent_display"; do
    silent_display=$((silent_display + 1))
done
for case in "DISPLAY=:$silent_display" "QT_QPA_PLATFORM=no-such-platform"; do
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$case" timeout 20 "$program" \
        >"$out/unopened.out" 2>"$out/unopened.err" || status=$?
    echo "with $case: status $status, said: $(cat "$out/unopened.err")"
    check "with $case the status is 1" test "$status" -eq 1
    check "with $case it says so in one line" \
        test "$(wc -l <"$out/unopened.err")" -eq 1 -a ! -s "$out/unopened.out"
done

# Wayland asked for where no compositor runs, with a runtime folder and without one: the game's
# line alone, whatever libwayland and Qt's Wayland platform say on the way.
mkdir -p -m 700 "$out/runtime"
for case in "XDG_RUNTIME_DIR=$out/runtime" "XDG_RUNTIME_DIR="; do
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$case" QT_QPA_PLATFORM=wayland \
        timeout 20 "$program" >"$out/no-compositor.out" 2>"$out/no-compositor.err" || status=$?
    echo "Wayland without a compositor, $case: status $status, said: $(cat "$out/no-compositor.err")"
    check "Wayland without a compositor, $case: status 1" test "$status" -eq 1
    check "Wayland without a compositor, $case: the game's line alone" \
        test "$(cat "$out/no-compositor.err")" = "polinetta: found no display to open its window on"
done

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"
start_xvfb_for_game "$out/xvfb.log"

# A display that answers, but a start refused the descriptors it needs: the line says so, not
# that there is no display. The descriptors a test runner hands down are closed first, so that 4
# is the limit of the game's own. Under the sanitizers the row says nothing of the game: their
# own checks need descriptors (UBSan's check of an object's type reads memory through a pipe, and
# with none to be had reports every object invalid).
if ldd "$program" | grep -qE 'lib(asan|ubsan)'; then
    echo "skip with 4 open files at most: $program runs under the sanitizers, whose checks need" \
        "descriptors of their own"
else
    status=0
    (
        for fd in $(ls /proc/$BASHPID/fd); do
            ((fd > 2)) && eval "exec $fd>&-"
        done
        ulimit -n 4 && exec timeout 20 "$program"
    ) >"$out/few-files.out" 2>"$out/few-files.err" || status=$?
    echo "with 4 open files at most: status $status, said: $(cat "$out/few-files.err")"
    check "with 4 open files at most the status is 1" test "$status" -eq 1
    # fontconfig, reading its configuration on a helper thread meanwhile, says so itself when
    # the last descriptor was Qt's (one start in ten).
    check "with 4 open files at most it says so in one line" \
        test "$(grep -cv '^Fontconfig error: ' "$out/few-files.err")" -eq 1 -a ! -s "$out/few-files.out"
    check "with 4 open files at most the line gives the reason" \
        grep -q 'could not open its window: Too many open files' "$out/few-files.err"
fi

# Starts the program with the given arguments and records its window's caption, place and
# pixels under the given name.
run() {
    local name="$1"
    shift
    "$program" "$@" >"$out/$name.log" 2>&1 &
    game=$!
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" | awk 'NR == 1')
    sleep 0.5
    xdotool getwindowname "$window" >"$out/$name.caption"
    xdotool getwindowgeometry "$window" | grep -v '^Window' >"$out/$name.geometry"
    import -window "$window" "$out/$name.png"
    kill "$game"
    wait "$game" || true
    game=""
}

run plain
run options -geometry 300x200+10+10 -title 'another caption' -reverse
# Where the session names no runtime folder (su, some ssh sessions) the game prints nothing.
XDG_RUNTIME_DIR='' run no-runtime-folder
check "without a runtime folder nothing is printed$(test -s "$out/no-runtime-folder.log" &&
    echo " (printed: $(head -2 "$out/no-runtime-folder.log" | tr '\n' ' '))")" \
    test ! -s "$out/no-runtime-folder.log"
echo "plain:        $(cat "$out/plain.caption"), $(tr '\n' ' ' <"$out/plain.geometry")"
echo "with options: $(cat "$out/options.caption"), $(tr '\n' ' ' <"$out/options.geometry")"
check "the caption is the design's" cmp -s "$out/plain.caption" "$out/options.caption"
check "the place and size are the design's" cmp -s "$out/plain.geometry" "$out/options.geometry"
differing=$(compare -metric AE "$out/plain.png" "$out/options.png" null: 2>&1 || true)
check "the window's pixels are the same ($differing differ)" test "$differing" = 0

if ((failures > 0)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
