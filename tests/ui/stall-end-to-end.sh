#!/usr/bin/env bash
# Stops the real program mid-game with SIGSTOP, clicks the last cell while it is stopped, and
# continues it ten seconds later: the success message must give the time of the click.
set -euo pipefail
program="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$2"
mkdir -p "$out"
rm -f "$out"/*.png

source "$here/../../tools/xvfb.sh"
start_xvfb_for_game "$out/xvfb.log"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

# The bus session ends with the script, and takes the game and the AT-SPI daemons with it.
dbus-run-session -- /usr/bin/python3 "$here/stall-play.py" "$program" "$out" "$3"
