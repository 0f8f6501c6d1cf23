#!/usr/bin/env bash
# The start-up's levers still pull on the program players get: the first paint copies every
# caption drawn ahead, no helper thread is left once the window has painted, and the heap is
# trimmed; and the user's arena count, where set, is the one glibc keeps. Read from the report the
# program gives in polinetta.startup, and from /proc.
set -euo pipefail
program="$1"
out="$2"
if [[ "${3:-}" != --in-session ]]; then
    rm -rf "$out"
    mkdir -p "$out"
    exec dbus-run-session -- "$0" "$program" "$out" --in-session
fi
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"
start_xvfb_for_game "$out/xvfb.log"
source "$(dirname "${BASH_SOURCE[0]}")/check.sh"

QT_LOGGING_RULES=polinetta.startup.info=true "$program" >"$out/game.log" 2>&1 &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" | awk 'NR == 1')
[[ -n "$window" ]] || { echo "FAIL the game's window did not appear within 30 s"; exit 1; }
# The report comes right after the first paint; a second more lets a helper end.
for _ in $(seq 50); do
    grep -q 'heap resident before the trim' "$out/game.log" && break
    sleep 0.1
done
sleep 1
threads=$(cat /proc/"$game"/task/*/comm | sort | tr '\n' ' ')
echo "threads a second after the first paint: $threads"
sed 's/^/  /' "$out/game.log"

read -r copied shown < <(sed -nE 's/.*drawing ahead at the first paint: ([0-9]+) of ([0-9]+).*/\1 \2/p' "$out/game.log") || true
check "captions drawn ahead: the first paint copied every caption drawn ahead (${copied:-no report} of ${shown:-?}; $(nproc) processors)" \
    test -n "${copied:-}" -a "${copied:-0}" -gt 0 -a "${copied:-0}" = "${shown:-x}"
left=$(sed -nE 's/.*helper threads left after the first paint: ([0-9]+).*/\1/p' "$out/game.log")
helpers=$(echo "$threads" | tr ' ' '\n' | grep -xE 'fontconfig-read|session-bus|captions' | tr '\n' ' ' || true)
check "helper threads ended after the first paint (left unjoined: ${left:-no report}; running: ${helpers:-none})" \
    test "${left:-x}" = 0 -a -z "$helpers"
read -r before after < <(sed -nE 's/.*before the trim: ([0-9]+) kB, after it: ([0-9]+) kB.*/\1 \2/p' "$out/game.log") || true
check "heap trim: the heap was trimmed after the first paint (resident ${before:-no report} kB before, ${after:-?} kB after)" \
    test -n "${before:-}" -a "${after:-0}" -lt "${before:-0}"

# glibc's arenas beside the main heap: each a heap of 64 MiB of address space aligned to 64 MiB.
arenas() { # process id
    local range rest count=0
    while read -r range _ _ _ _ rest; do
        [[ -z "$rest" && $((16#${range%-*} % (64 << 20))) -eq 0 ]] && count=$((count + 1))
    done <"/proc/$1/maps"
    echo "$count"
}
close_game() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/close-window.py" "$window"
    status=0
    timeout 10 tail --pid="$game" -f /dev/null || true
    wait "$game" || status=$?
    game=""
}
own=$(arenas "$game")
check "the malloc arenas: one beside the main heap by the program's own choice (saw $own)" test "$own" -eq 1
close_game
check "the game ended with status 0 on close (saw $status)" test "$status" -eq 0

# The user's allocator settings win over the program's: eight arenas allowed, more are made.
for setting in MALLOC_ARENA_MAX=8 GLIBC_TUNABLES=glibc.malloc.arena_max=8; do
    env "$setting" "$program" >"$out/arenas.log" 2>&1 &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" | awk 'NR == 1')
    sleep 1
    seen=$(arenas "$game")
    check "the user's allocator setting wins: with $setting, $seen arenas beside the main heap (more than the program's one)" \
        test "$seen" -gt 1
    close_game
done
exit $((failures > 0))
