#!/usr/bin/env bash
# Builds the fuzz targets with clang, writes their seed corpora and fuzzes for the given seconds.
#
#   run-fuzz.sh [--target=number|rules|both] [--workers=N|--workers=all] [seconds] [build dir]
#
# number: the reading of the problem number and the stepper's text (the default); rules: whole
# games against the rules model; both: one after the other, each for the given seconds. With more
# than one worker, libFuzzer forks that many processes (all: one per core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target=number
workers=1
while [[ "${1:-}" == --* ]]; do
    case "$1" in
    --target=*) target="${1#--target=}" ;;
    --workers=*) workers="${1#--workers=}" ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
[[ "$target" =~ ^(number|rules|both)$ ]] || { echo "unknown target $target" >&2; exit 2; }
[[ "$workers" == all ]] && workers=$(nproc)
seconds="${1:-30}"
build="${2:-$root/build/fuzz}"
compiler=$(command -v clang++ || command -v clang++-14)

cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null

fork=()
((workers > 1)) && fork=(-fork="$workers")

fuzz_number_text() {
    # A text box holds this many characters, each at most three bytes of UTF-8; the longest input
    # lies a little past that, so that the runs spend their time on texts the game can hold.
    local limit max_len seeds corpus seed=0
    source "$build/design-values.sh"
    limit=$TEXT_BOX_MAX_LENGTH
    max_len=$((3 * limit + 16))
    seeds="$build/seeds"
    corpus="$build/corpus"
    rm -rf "$seeds"
    mkdir -p "$seeds" "$corpus"
    add_seed() { printf '%b' "$1" >"$seeds/$(printf '%03d' "$seed")"; seed=$((seed + 1)); }
    # Hostile texts: empty, spaces, full-width forms, signs alone, the edge of a double's range,
    # words, cut and invalid UTF-8, NUL bytes.
    for text in '' ' ' '   ' '\u3000' '\u3000\u3000' '1' '10' '10.0' '0.5' '-5' '+7' '.5' '5.' \
        '\uff11\uff10' '\uff0d\uff13' '\uff12\uff0e\uff15' '\u3000\uff14\u3000' '+' '-' '.' '+-1' \
        'e' '1e' '1e+' 'e5' '1e308' '1e309' '-1e309' '1e-323' '1e-400' '4.9e-324' \
        '1.7976931348623157e308' '99.5' '100.5' '2.3' 'nan' 'NaN' 'inf' '-infinity' '0x10' \
        '1,5' '1 2' '\xff\xfe' '\xef\xbc' '\xe3\x80' '1\x005' '\x00' '\t5' '５' \
        '999999\uff0e9999999999190999e9' '999999\uff0e9999999999\uff259' '1000000000000000.9'; do
        add_seed "$text"
    done
    # Full boxes: digits, a long fraction, full-width digits.
    printf "%0${limit}d" 0 | tr 0 9 >"$seeds/$(printf '%03d' "$seed")"; seed=$((seed + 1))
    { printf '0.'; printf "%0$((limit - 3))d" 0; printf '1'; } >"$seeds/$(printf '%03d' "$seed")"; seed=$((seed + 1))
    for _ in $(seq "$limit"); do printf '\uff19'; done >"$seeds/$(printf '%03d' "$seed")"

    echo "number text: fuzzing for $seconds s on $workers worker(s) with $(ls "$seeds" | wc -l) seeds, inputs up to $max_len bytes"
    "$build/number_text_fuzzer" "${fork[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len="$max_len" -artifact_prefix="$build/" -print_final_stats=1 "$corpus" "$seeds"
}

fuzz_game_rules() {
    # One byte is one event, so 4096 bytes are up to 4096 events; a full box is a repeated piece.
    local max_len=4096 seeds="$build/rules-seeds" corpus="$build/rules-corpus" tally="$build/rules-tally"
    rm -rf "$seeds" "$tally"
    mkdir -p "$seeds" "$corpus" "$tally"
    "$build/write_game_seeds" "$seeds"
    # The committed games: a sample of earlier corpora and every game that once found a fault.
    cp "$root"/fuzz/games/* "$seeds/" 2>/dev/null || true
    echo "game rules: fuzzing for $seconds s on $workers worker(s) with $(ls "$seeds" | wc -l) seeds, inputs up to $max_len bytes"
    POLINETTA_EVENT_TALLY="$tally" "$build/game_rules_fuzzer" "${fork[@]}" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" -artifact_prefix="$build/rules-" \
        -dict="$root/fuzz/game-rules.dict" \
        -print_final_stats=1 "$corpus" "$seeds"
    cat "$tally"/tally-* | awk '{ inputs += $1; events += $2 }
        END { printf "game rules: %d events in %d inputs, over all processes\n", events, inputs }'
}

case "$target" in
number) fuzz_number_text ;;
rules) fuzz_game_rules ;;
both) fuzz_number_text && fuzz_game_rules ;;
esac
