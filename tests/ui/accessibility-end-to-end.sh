#!/usr/bin/env bash
# Starts the game under Xvfb with a session bus and the AT-SPI bus, then plays it with pyatspi.
set -euo pipefail
program="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$2"
mkdir -p "$out"

display_file="$out/display"
rm -f "$display_file"
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$display_file" >"$out/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    [[ -s "$display_file" ]] && break
    sleep 0.05
done
export DISPLAY=":$(cat "$display_file")"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

# The bus session ends with the script, and takes the game and the AT-SPI daemons with it.
exec dbus-run-session -- bash -c '
    set -euo pipefail
    "$1" >"$2/game.log" 2>&1 &
    game=$!
    trap "kill $game 2>/dev/null || true" EXIT
    /usr/bin/python3 "$3/atspi-play.py"
' bash "$program" "$out" "$here"
