#!/usr/bin/env bash
# Every Japanese phrase that README.md, HACKING.md, the manual page and the metainfo quote is one
# the program holds, so that a caption, a message or a name changed in the code cannot leave an
# old one standing in a document. The program's texts are the Japanese of its sources (core/,
# ui/, app/, art/), of its desktop entry (the names a launcher shows) and of design-values.sh,
# which has the captions and messages as the window shows them. A phrase the program puts together (「1行1列：空き」, 「お手つき 3回」) is held when
# it is made of those texts end to end, with the ASCII numbers it fills in. The metainfo's
# Japanese paragraphs are a translation, not a quotation: only what they put in 「」 is checked.
#   check-japanese-quotes.sh <design-values.sh>
set -euo pipefail
export LC_ALL=C.UTF-8
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
design_values="$1"
# Kana, kanji, Japanese punctuation and full-width forms; 「」 and 『』 only enclose a quotation.
japanese='[\x{3000}-\x{300B}\x{3010}-\x{303F}\x{3040}-\x{30FF}\x{4E00}-\x{9FFF}\x{FF00}-\x{FFEF}]+'

held="$(mktemp)"
trap 'rm -f "$held"' EXIT
find "$root/core" "$root/ui" "$root/app" "$root/art" -type f \( -name '*.h' -o -name '*.cpp' \) \
    -exec cat {} + >"$held"
cat "$root/data/polinetta.desktop.in" "$design_values" >>"$held"
# A run of spaces is no piece: the captions' spacing is part of what they say.
declare -A pieces
while IFS= read -r piece; do
    pieces["$piece"]=1
done < <(grep -oP "$japanese" "$held" | grep -vxP '\x{3000}+' | sort -u)

# Whether text is a run of the program's texts end to end (each a whole piece).
made_of_pieces() {
    local text="$1" length=${#1} start end
    local -a reachable=(1)
    for ((end = 1; end <= length; end++)); do
        reachable[end]=0
        for ((start = 0; start < end; start++)); do
            if ((reachable[start])) && [[ -n "${pieces["${text:start:end-start}"]:-}" ]]; then
                reachable[end]=1
                break
            fi
        done
    done
    ((reachable[length]))
}

failures=0
check() { # document, its text to check
    local phrase
    while IFS= read -r phrase; do
        if grep -qF -- "$phrase" "$held" || made_of_pieces "$phrase"; then
            continue
        fi
        echo "FAIL $1 quotes 「$phrase」, which the program does not hold"
        failures=$((failures + 1))
    done < <(grep -oP "$japanese" <<<"$2" | sort -u)
}
for document in README.md HACKING.md data/polinetta.6; do
    check "$document" "$(cat "$root/$document")"
done
metainfo="$(tr '\n' ' ' <"$root/data/polinetta.metainfo.xml.in")"
translated='<([a-z]+) xml:lang="ja">.*?</\1>'
check data/polinetta.metainfo.xml.in "$(perl -pe "s#$translated##g" <<<"$metainfo")"
check data/polinetta.metainfo.xml.in \
    "$(grep -oP "$translated" <<<"$metainfo" | grep -oP '「\K[^」]*(?=」)' || true)"
((failures == 0)) || { echo "$failures quotation(s) to update"; exit 1; }
echo "ok   every Japanese quotation is the program's"
