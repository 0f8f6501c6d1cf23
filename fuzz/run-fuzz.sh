#!/usr/bin/env bash
# Builds the fuzz target with clang, writes the seed corpus and fuzzes for the given seconds.
#
#   run-fuzz.sh [--workers=N|--workers=all] [seconds] [build dir]
#
# With more than one worker, libFuzzer forks that many processes (all: one per core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
workers=1
if [[ "${1:-}" == --workers=* ]]; then
    workers="${1#--workers=}"
    shift
fi
[[ "$workers" == all ]] && workers=$(nproc)
seconds="${1:-30}"
build="${2:-$root/build/fuzz}"
compiler=$(command -v clang++ || command -v clang++-14)

cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null

# A text box holds this many characters, each at most three bytes of UTF-8; the longest input
# lies a little past that, so that the runs spend their time on texts the game can hold.
source "$build/design-values.sh"
limit=$TEXT_BOX_MAX_LENGTH
max_len=$((3 * limit + 16))

seeds="$build/seeds"
corpus="$build/corpus"
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus"
seed=0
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

echo "fuzzing for $seconds s on $workers worker(s) with $(ls "$seeds" | wc -l) seeds, inputs up to $max_len bytes"
fork=()
((workers > 1)) && fork=(-fork="$workers")
"$build/number_text_fuzzer" "${fork[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="$max_len" -artifact_prefix="$build/" -print_final_stats=1 "$corpus" "$seeds"
