#!/usr/bin/env bash
# The real program under strace with a fresh home folder and a sound device that plays (ALSA's
# null device): a problem set, misses that beep, a right placement, then the window closed. It
# must create, write, rename or remove no file but the devices it plays on and the sound
# library's own cache, the one exception the README names; and leave nothing else in HOME.
set -euo pipefail
program="$1"
out="$2"
# The controls' places and middles in twips, from the layout tables.
source "$3"
rm -rf "$out"
mkdir -p "$out/home" "$out/runtime"
chmod 700 "$out/runtime"

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"
start_xvfb_for_game "$out/xvfb.log"
source "$(dirname "${BASH_SOURCE[0]}")/check.sh"

cat >"$out/home/.asoundrc" <<'EOF'
pcm.!default { type null }
EOF
# The calls that make, change or remove a file or folder, or open one for writing.
calls=open,openat,openat2,creat,rename,renameat,renameat2,mkdir,mkdirat,link,linkat,symlink
calls+=,symlinkat,unlink,unlinkat,rmdir,truncate,mknod,mknodat,chmod,fchmodat
# LeakSanitizer, in the test build, cannot run under strace.
env -u XDG_CACHE_HOME HOME="$out/home" XDG_RUNTIME_DIR="$out/runtime" CANBERRA_DRIVER=alsa \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -qq -o "$out/strace.log" -e trace="$calls" "$program" >"$out/game.log" 2>&1 &
game=$!
# Under strace the game is a child of the process we started: found by its window's class.
window=$(timeout 60 xdotool search --sync --onlyvisible --classname polinetta | awk 'NR == 1')
[[ -n "$window" ]] || { echo "FAIL the game's window did not appear within 60 s"; exit 1; }
sleep 0.5

click() { # x, y in the window, twips
    local t=$TWIPS_PER_PIXEL
    xdotool mousemove --window "$window" $(($1 / t)) $(($2 / t)) sleep 0.05 click 1
    sleep 0.3
}
click $COMMAND1_CENTRE    # set problem 1
click $PICTURE2_4_CENTRE  # cyan
click $PICTURE1_0_CENTRE  # right: cell 0 is cyan
click $PICTURE1_2_CENTRE  # a miss: cell 2 is red, and a beep
click $PICTURE1_3_CENTRE  # another
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/close-window.py" "$window"
status=0
timeout 30 tail --pid="$game" -f /dev/null || true
wait "$game" || status=$?
game=""
check "the game ran and ended with status 0 (saw $status)" test "$status" -eq 0
check "the misses reached the sound library" grep -q 'libcanberra' "$out/strace.log"

# Successful calls only; an open counts when it may write.
grep -vE '= -1 |<unfinished|resumed>' "$out/strace.log" |
    grep -E '^[0-9]+ +(open|openat|openat2)\(' | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC' \
    >"$out/writes.log" || true
grep -vE '= -1 |<unfinished|resumed>' "$out/strace.log" |
    grep -vE '^[0-9]+ +(open|openat|openat2)\(' | grep -E '^[0-9]+ +[a-z0-9]+\(' \
    >>"$out/writes.log" || true
# Devices, and the sound library's cache of where it found the theme's sound.
cache="$out/home/.cache"
allowed="\"(/dev/[^\"]*|$cache|$cache/event-sound-cache\\.tdb\\.[^\"/]*)\""
unexpected=$(grep -vE "^[0-9]+ +[a-z0-9]+\((AT_FDCWD, )?$allowed" "$out/writes.log" || true)
echo "written or made: $(wc -l <"$out/writes.log") calls"
sed 's/^/  /' "$out/writes.log"
check "no file written but the devices and the sound library's cache" test -z "$unexpected"
[[ -z "$unexpected" ]] || echo "$unexpected"
left=$(cd "$out/home" && find . -mindepth 1 ! -path ./.asoundrc ! -path ./.cache \
    ! -path './.cache/event-sound-cache.tdb.*' | sort)
check "nothing else left in HOME" test -z "$left"
[[ -z "$left" ]] || echo "$left"
exit $((failures > 0))
