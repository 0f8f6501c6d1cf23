#!/usr/bin/env bash
# The real program, run as an ordinary user, under a process limit (prlimit --nproc) at every
# limit from the lowest that lets a bare Qt window of the same widgets start to one above what the
# game needs, and under a table of address-space limits (ulimit -v) down to the lowest that lets
# the bare window start: at each a whole game with misses that beep, then the window closed. No
# abort, status 0, and the board, the miss count and the first paint as without a limit.
#   refusal-end-to-end.sh <program> <out> <design-values.sh> <BareQtWindow>
set -euo pipefail
program="$1"
out="$2"
source "$3"
bare="$4"
here="$(dirname "${BASH_SOURCE[0]}")"
rm -rf "$out"
mkdir -p "$out"
source "$here/../../tools/xvfb.sh"
start_xvfb_for_game "$out/xvfb.log"
source "$here/check.sh"

# The process limit counts every process and thread of the user: one of its own runs nothing else.
user=polinetta-limits
if [[ $(id -u) -eq 0 ]]; then
    id "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
    # Each runs in the background in a shell of its own, which it replaces, so that the process
    # id the script holds is the program's.
    as_user() { exec setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups -- "$@"; }
else
    user=$(id -un)
    as_user() { exec "$@"; }
    echo "note: not root, so the limits run as $user, whose other processes count too"
fi
mkdir -p "$out/home" "$out/runtime"
chmod 700 "$out/runtime"
cat >"$out/home/.asoundrc" <<'ASOUND'
pcm.!default { type null }
ASOUND
chown -R "$user" "$out/home" "$out/runtime"
chmod 755 "$out"
export HOME="$out/home" XDG_RUNTIME_DIR="$out/runtime" CANBERRA_DRIVER=alsa
unset DBUS_SESSION_BUS_ADDRESS

t=$TWIPS_PER_PIXEL
shot=""
# The 25 cells' middles on the last shot, as RRGGBB, in one reading of it.
cell_colours() {
    local cell format="" x y name
    for cell in $(seq 0 24); do
        name="PICTURE1_${cell}_CENTRE"
        read -r x y <<<"${!name}"
        format+="%[hex:p{$((X + x / t)),$((Y + y / t))}] "
    done
    convert "$shot" -format "$format" info: | tr ' ' '\n' | cut -c1-6
}
pixels_of() { # x, y, width, height in twips: one hash of the rectangle on the last shot
    convert "$shot" -crop "$(($3 / t))x$(($4 / t))+$((X + $1 / t))+$((Y + $2 / t))" +repage -format '%#' info:
}
click() { xdotool mousemove --sync $((X + $1 / t)) $((Y + $2 / t)) click 1; sleep 0.15; }
centre() { local name="PICTURE1_$1_CENTRE"; echo "${!name}"; }
board=(${PICTURE1_0_PLACE% * *} $((5 * ${PICTURE1_0_PLACE##* })) $((5 * ${PICTURE1_0_PLACE##* })))
read -r form_width form_height <<<"${FORM1_PLACE#* * }"

# Plays problem 1 to its end with two misses: answers read off the screen, then every blank cell
# filled. Leaves in $result the board's, the miss count's and the first paint's hashes, and the
# game's exit status in $status ("no window" when it did not start).
play() { # label, then the command that runs the program
    local label="$1"
    shift
    status="no window"
    result=""
    "$@" >"$out/$label.log" 2>&1 &
    game=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game" 2>/dev/null | awk 'NR == 1') || true
    if [[ -z "$window" ]]; then
        kill "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null && status="no window" || status="no window, status $?"
        game=""
        return
    fi
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")"
    shot="$out/$label-opened.png"
    import -window root "$shot"
    local opened
    opened=$(pixels_of 0 0 "$form_width" "$form_height")
    click $COMMAND1_CENTRE
    click $COMMAND2_CENTRE
    sleep 0.3
    shot="$out/$label-answers.png"
    import -window root "$shot"
    local answers=() blank=() cell colour swatch
    mapfile -t answers < <(cell_colours)
    click $COMMAND2_CENTRE
    sleep 0.3
    shot="$out/$label-set.png"
    import -window root "$shot"
    local now=()
    mapfile -t now < <(cell_colours)
    for cell in $(seq 0 24); do
        [[ "${now[$cell]}" == C0C0C0 ]] && blank+=("$cell")
    done
    local misses=0
    for swatch in 0 1 2 3 4; do
        colour="PICTURE2_${swatch}_BACK"
        click $(eval echo "\$PICTURE2_${swatch}_CENTRE")
        for cell in "${blank[@]}"; do
            if [[ "${answers[$cell]}" != "${!colour}" && $misses -lt 2 ]]; then
                click $(centre "$cell") # a miss, and a beep
                misses=$((misses + 1))
            fi
        done
        for cell in "${blank[@]}"; do
            [[ "${answers[$cell]}" == "${!colour}" ]] && click $(centre "$cell")
        done
    done
    sleep 0.5
    shot="$out/$label-ended.png"
    import -window root "$shot"
    result="board $(pixels_of "${board[@]}") misses $(pixels_of $TEXT2_PLACE) first paint $opened"
    /usr/bin/python3 "$here/close-window.py" "$window"
    timeout 10 tail --pid="$game" -f /dev/null || true
    status=0
    wait "$game" || status=$?
    game=""
}
# Whether the bare window starts under the given limit: its window shows within 20 s.
bare_starts() { # prlimit options
    as_user prlimit "$@" -- "$bare" >"$out/bare.log" 2>&1 &
    local pid=$!
    local shown=1
    timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1 && shown=0
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return $shown
}
# One game under a limit, against the game without one.
check_under() { # label, prlimit options
    local label="$1"
    shift
    play "$label" as_user prlimit "$@" -- "$program"
    check "$label: the game started, played to its end and closed with status 0 (saw $status)" \
        test "$status" = 0
    if [[ "$status" == 0 ]]; then
        check "$label: the same board, miss count and first paint as without a limit" \
            test "$result" = "$reference"
    fi
    grep -qE 'terminate called|Aborted|core dumped' "$out/$label.log" &&
        { echo "FAIL $label: $(grep -m1 -E 'terminate called|what\(\)' "$out/$label.log")"; failures=$((failures + 1)); }
    return 0
}

play unlimited as_user "$program"
reference="$result"
check "without a limit the game plays and closes with status 0 (saw $status)" test "$status" = 0
[[ -n "$reference" ]] || exit 1
lowest=""
for limit in $(seq 1 32); do
    if bare_starts --nproc="$limit"; then lowest=$limit; break; fi
done
[[ -n "$lowest" ]] || { echo "FAIL the bare Qt window starts under no process limit up to 32"; exit 1; }
echo "the bare Qt window starts from a process limit of $lowest; below it: $(head -c 200 "$out/bare.log" | tr '\n' ' ')"
# From there up to one above the first limit at which the game plays, and at most 8 further.
limit=$lowest
played=""
while ((limit <= lowest + 8)); do
    before=$failures
    check_under "nproc $limit" --nproc="$limit"
    if [[ -n "$played" ]]; then break; fi
    ((failures == before)) && played=$limit
    limit=$((limit + 1))
done
check "the game plays under a process limit from $lowest, the bare window's lowest (first played at ${played:-none})" \
    test "${played:-x}" = "$lowest"

# Address-space limits in kB, down to the lowest that lets the bare window start.
for kilobytes in 400000 300000 250000 200000 180000 160000 150000 140000 130000 120000 110000 100000 90000 80000; do
    if ! bare_starts --as=$((kilobytes * 1024)); then
        echo "the bare Qt window does not start under ulimit -v $kilobytes either: $(head -c 200 "$out/bare.log" | tr '\n' ' ')"
        break
    fi
    check_under "ulimit -v $kilobytes" --as=$((kilobytes * 1024))
done
exit $((failures > 0))
