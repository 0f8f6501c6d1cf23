#!/usr/bin/env bash
# Start-up on a Wayland desktop: the game natively on Wayland against the game on X11 through the
# same compositor's XWayland, interleaved, under GNOME's mutter and weston run headless, and
# under sway, which draws window frames itself, where it is installed and may run (not as root).
#
#   wayland-startup.sh <build dir> <rounds> <probe>...
set -euo pipefail
if [[ "$1" == --measure ]]; then
    # Inside a compositor, with DISPLAY and WAYLAND_DISPLAY set.
    build="$2" rounds="$3"
    shift 3
    "$build/bench/StartupBenchmark" "$rounds" "$build/app/polinetta" "$@" \
        -- "wayland:$build/app/polinetta" 2>/dev/null | sed "s#$build/##g"
    exit 0
fi
build="$1" rounds="$2"
shift 2
measure=("$0" --measure "$build" "$rounds" "$@")
runtime=$(mktemp -d)
chmod 700 "$runtime"
compositor=""
trap '[[ -n "$compositor" ]] && kill "$compositor" 2>/dev/null; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"

echo "-- mutter --wayland --headless, 1024 x 768, in a session bus"
# mutter runs the command once XWayland is up, with DISPLAY and WAYLAND_DISPLAY set.
dbus-run-session -- mutter --wayland --headless --virtual-monitor 1024x768 -- "${measure[@]}" \
    2>/dev/null

echo "-- weston --backend=headless-backend.so --xwayland, 1024 x 768"
weston --backend=headless-backend.so --xwayland --socket=polinetta-bench --width=1024 \
    --height=768 --idle-time=0 --log="$runtime/weston.log" >/dev/null 2>&1 &
compositor=$!
for _ in $(seq 100); do
    grep -q 'xserver listening on display' "$runtime/weston.log" 2>/dev/null && break
    sleep 0.1
done
DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log") \
    WAYLAND_DISPLAY=polinetta-bench "${measure[@]}"
kill "$compositor"
compositor=""

if ! command -v sway >/dev/null || ((EUID == 0)); then
    echo "-- sway: not measured (not installed, or run as root, where sway refuses to start)"
    exit 0
fi
echo "-- sway, headless, 1024 x 768"
printf 'output HEADLESS-1 resolution 1024x768\nxwayland force\n' >"$runtime/sway.conf"
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$runtime/sway.conf" >"$runtime/sway.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
    socket=$(echo "$runtime"/sway-ipc.*.sock)
    [[ -S "$socket" ]] && break
    sleep 0.1
done
# sway hands its commands DISPLAY once XWayland is up; until then a command would have none.
export SWAYSOCK="$socket"
for _ in $(seq 100); do
    swaymsg exec "test -n \"\$DISPLAY\" && : >$runtime/x11" >/dev/null 2>&1 || true
    sleep 0.1
    [[ -e "$runtime/x11" ]] && break
done
printf '#!/bin/sh\n%s >%s\nswaymsg exit\n' "$(printf '%q ' "${measure[@]}")" "$runtime/sway.out" \
    >"$runtime/measure"
chmod +x "$runtime/measure"
swaymsg exec "$runtime/measure" >/dev/null
wait "$compositor" || true
compositor=""
cat "$runtime/sway.out"
