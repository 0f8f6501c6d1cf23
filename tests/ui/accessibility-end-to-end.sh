#!/usr/bin/env bash
# Starts the game under Xvfb with a session bus and the AT-SPI bus, then plays it with pyatspi.
set -euo pipefail
program="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$2"
mkdir -p "$out"

source "$here/../../tools/xvfb.sh"
start_xvfb "$out/xvfb.log"
trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

# The bus session ends with the script, and takes the game and the AT-SPI daemons with it.
dbus-run-session -- bash -c '
    set -euo pipefail
    "$1" >"$2/game.log" 2>&1 &
    game=$!
    trap "kill $game 2>/dev/null || true" EXIT
    /usr/bin/python3 "$3/atspi-play.py" "$4"
' bash "$program" "$out" "$here" "$3"
