#!/usr/bin/env bash
# Builds the fuzz target with clang, writes the seed corpus and fuzzes for the given seconds.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
build="${2:-$root/build/fuzz}"
compiler=$(command -v clang++ || command -v clang++-14)

cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null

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
    '1,5' '1 2' '\xff\xfe' '\xef\xbc' '\xe3\x80' '1\x005' '\x00' '\t5' '５'; do
    add_seed "$text"
done
printf '%0100000d' 0 | tr 0 9 >"$seeds/$(printf '%03d' "$seed")"; seed=$((seed + 1))
{ printf '0.'; printf '%0100000d' 0; printf '1'; } >"$seeds/$(printf '%03d' "$seed")"

echo "fuzzing for $seconds s with $(ls "$seeds" | wc -l) seeds"
"$build/number_text_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=200000 -print_final_stats=1 "$corpus" "$seeds"
