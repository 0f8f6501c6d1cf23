#!/usr/bin/env bash
# Plays the real program with the Orca screen reader listening, as on a desktop: Xvfb, openbox,
# a session bus, the AT-SPI bus told that a screen reader runs, speech-dispatcher with a silent
# voice, Orca writing what it speaks to its debug file, then orca-play.py at the keyboard.
# Orca failing to start is a failure, never a skip.
set -euo pipefail
program="$1"
out="$2"
design_values="$3" # the buttons' captions, which the player presses by
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if [[ "${4:-}" != --in-session ]]; then
    for tool in orca openbox speech-dispatcher dbus-run-session gdbus Xvfb xdotool; do
        command -v "$tool" >/dev/null || fail "$tool is not installed: Orca cannot run here"
    done
    rm -rf "$out"
    mkdir -p "$out"/{home,runtime,config,data,cache,speech/modules,speech-log}
    chmod 700 "$out/runtime"
    # Everything Orca, speech-dispatcher and the buses keep lives in the test's own folder, for any
    # user (CI runs as root), and beside any other run on the machine.
    export HOME="$out/home" XDG_RUNTIME_DIR="$out/runtime" XDG_CONFIG_HOME="$out/config"
    export XDG_DATA_HOME="$out/data" XDG_CACHE_HOME="$out/cache"
    unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON NO_AT_BRIDGE

    # The speech goes nowhere: a module that runs `true`, and ALSA's null device for any other.
    # Its pulse output would hang with no sound server.
    cat >"$out/speech/speechd.conf" <<'EOF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule "silent"
DefaultLanguage "ja"
EOF
    cat >"$out/speech/modules/silent.conf" <<'EOF'
GenericExecuteSynth "true"
AddVoice "ja" "FEMALE1" "ja"
AddVoice "en" "MALE1" "en"
EOF

    # Orca's launcher, with its debug file line-buffered so that it can be read as it is written,
    # and without its refusal to start beside another Orca of the same user (a parallel run).
    launcher="$out/orca-launcher"
    sed -e 's/open(args\.debug_file, '\''w'\'')/open(args.debug_file, '\''w'\'', buffering=1)/' \
        -e 's/^    if otherOrcas():$/    if False:/' "$(command -v orca)" >"$launcher"
    grep -q "buffering=1" "$launcher" || fail "Orca's launcher has no debug file to make line-buffered"
    grep -q "^    if False:$" "$launcher" || fail "Orca's launcher has no check for other Orcas"

    source "$here/../../tools/xvfb.sh"
    start_xvfb "$out/xvfb.log"
    trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
    status=0
    dbus-run-session -- "$0" "$program" "$out" "$design_values" --in-session || status=$?
    if ((status != 0)); then
        echo "--- the end of Orca's debug file:" >&2
        tail -n 40 "$out/orca-debug.log" >&2 2>/dev/null || true
    fi
    exit "$status"
fi

# In the session: each helper started here is stopped by its process id when the test ends.
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT

wait_for() {
    local what="$1" seconds="$2"
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || fail "$what did not happen within $seconds s"
        sleep 0.1
    done
}

speech-dispatcher --run-single --timeout 0 --config-dir "$out/speech" --log-dir "$out/speech-log" \
    --log-level 3 >"$out/speech-dispatcher.log" 2>&1 &
pids+=($!)
wait_for "speech-dispatcher's socket" 30 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"

openbox --startup "touch $out/openbox-ready" >"$out/openbox.log" 2>&1 &
pids+=($!)
wait_for "openbox's start" 30 test -e "$out/openbox-ready"

# What a desktop does when the user turns the screen reader on; Qt reads it at start-up.
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled '<true>' \
    >/dev/null || fail "the AT-SPI bus could not be told that a screen reader runs"

/usr/bin/python3 "$out/orca-launcher" --debug-file "$out/orca-debug.log" >"$out/orca.log" 2>&1 &
orca_pid=$!
pids+=("$orca_pid")
orca_ready() {
    kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended at start-up (see $out/orca.log)"
    grep -q "ORCA: Starting ATSPI registry" "$out/orca-debug.log" 2>/dev/null
}
wait_for "Orca's start" 60 orca_ready

QT_QPA_PLATFORM=xcb "$program" >"$out/game.log" 2>&1 &
pids+=($!)
/usr/bin/python3 "$here/orca-play.py" "$out/orca-debug.log" "$orca_pid" "$design_values"
