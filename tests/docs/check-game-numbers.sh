#!/usr/bin/env bash
# The documents say in words of their own how many problems are built in and which miss ends the
# game: the README, HACKING.md, the manual page, the metainfo and the package's description. The
# bank's count (PROBLEM_COUNT) and the rules' MISS_LIMIT are what they must say, so that a change
# to either cannot leave them behind unseen; where they name a button, they name it by the
# caption the window shows; where they quote the clock before the first problem, they quote the
# clock's own rendering; and the Japanese name of the metainfo and the desktop entry is the
# window's title.
#   check-game-numbers.sh <design-values.sh>
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$1"
words=(no one two three four five six seven eight nine ten eleven twelve thirteen fourteen
    fifteen sixteen seventeen eighteen nineteen twenty)
ordinals=(zeroth first second third fourth fifth sixth seventh eighth ninth tenth eleventh
    twelfth thirteenth fourteenth fifteenth sixteenth seventeenth eighteenth nineteenth twentieth)
word="${words[$PROBLEM_COUNT]:-}"
[[ -n "$word" ]] || { echo "FAIL no word here for $PROBLEM_COUNT problems"; exit 1; }
ordinal="${ordinals[$MISS_LIMIT]:-}"
[[ -n "$ordinal" ]] || { echo "FAIL no ordinal here for a miss limit of $MISS_LIMIT"; exit 1; }
# The messages write the limit in full-width digits (U+FF10 to U+FF19).
wide_limit=""
for ((i = 0; i < ${#MISS_LIMIT}; i++)); do
    wide_limit+=$(printf '\xef\xbc\\x%x' $((0x90 + ${MISS_LIMIT:i:1})))
done
wide_limit=$(printf '%b' "$wide_limit")

failures=0
expect() { # file, text, which may run across a line break
    if tr -s '\n ' '  ' <"$root/$1" | grep -qiF "$2"; then
        echo "ok   $1: $2"
    else
        echo "FAIL $1 does not say: $2"
        failures=$((failures + 1))
    fi
}
for file in README.md data/polinetta.6 data/polinetta.metainfo.xml.in cmake/Packaging.cmake; do
    expect "$file" "${word} problems are built in"
    expect "$file" "the ${ordinal} miss ends the game"
done
for file in README.md data/polinetta.6; do
    expect "$file" "Choose a problem, 1 to $PROBLEM_COUNT,"
done
expect README.md "past $PROBLEM_COUNT up to 100, but only 1 to $PROBLEM_COUNT name problems"
expect README.md "「お手つきは${wide_limit}回までです。」"
expect README.md "「お手つき ${MISS_LIMIT}回。お手つきを${wide_limit}回したのでやり直しです。」"
expect README.md "the clock shows ${CLOCK_TEXT_AT_START}."
expect README.md "「正解です。時間は${CLOCK_TEXT_AT_START}でした。」"
expect data/polinetta.metainfo.xml.in "${MISS_LIMIT}回でやり直しです"
expect data/polinetta.metainfo.xml.in "問題は全${PROBLEM_COUNT}問で"
expect HACKING.md "the light-green rule text with 「全${PROBLEM_COUNT}問」"
expect HACKING.md "A count other than ${word} stops at Label6's caption 「全${PROBLEM_COUNT}問」"
expect HACKING.md "${words[$MISS_LIMIT]} misses on problem 2"
for file in README.md HACKING.md data/polinetta.6; do
    expect "$file" "$COMMAND1_CAPTION"
    expect "$file" "$COMMAND2_CAPTION"
done
expect data/polinetta.metainfo.xml.in "${COMMAND2_CAPTION}ボタン"
# The Japanese name that software centres and menus show is the window's title.
expect data/polinetta.metainfo.xml.in "<name xml:lang=\"ja\">${FORM1_CAPTION}</name>"
expect data/polinetta.desktop.in "Name[ja]=${FORM1_CAPTION}"
((failures == 0)) || { echo "$failures document(s) to update"; exit 1; }
