#!/usr/bin/env bash
# The documents say in words of their own how many problems are built in: the README, the manual
# page, the metainfo and the package's description. The bank's count (PROBLEM_COUNT) is what they
# must say, so that a problem added to the bank cannot leave them behind unseen.
#   check-problem-count.sh <design-values.sh>
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$1"
words=(no one two three four five six seven eight nine ten eleven twelve thirteen fourteen
    fifteen sixteen seventeen eighteen nineteen twenty)
word="${words[$PROBLEM_COUNT]:-}"
[[ -n "$word" ]] || { echo "FAIL no word here for $PROBLEM_COUNT problems"; exit 1; }

failures=0
expect() { # file, text, which may run across a line break
    if tr -s '\n ' '  ' <"$root/$1" | grep -qF "$2"; then
        echo "ok   $1: $2"
    else
        echo "FAIL $1 does not say: $2"
        failures=$((failures + 1))
    fi
}
for file in README.md data/polinetta.6 data/polinetta.metainfo.xml.in cmake/Packaging.cmake; do
    expect "$file" "${word^} problems are built in"
done
for file in README.md data/polinetta.6; do
    expect "$file" "Choose a problem, 1 to $PROBLEM_COUNT,"
done
expect README.md "past $PROBLEM_COUNT up to 100, but only 1 to $PROBLEM_COUNT name problems"
((failures == 0)) || { echo "$failures document(s) to update"; exit 1; }
