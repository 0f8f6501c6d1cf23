#!/usr/bin/env bash
# Runs every input of the game-rules corpora once in a coverage build and reports the lines of
# core/ that they reach, with the lines of PuzzleGame.cpp that none reaches.
#
#   coverage.sh [build dir] [corpus folder]...   (default: build/fuzz's corpus and seeds)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/fuzz-coverage}"
shift || true
corpora=("$@")
((${#corpora[@]})) || corpora=("$root/build/fuzz/rules-corpus" "$root/build/fuzz/rules-seeds")
compiler=$(command -v clang++ || command -v clang++-14)
profdata=$(command -v llvm-profdata || command -v llvm-profdata-14)
cov=$(command -v llvm-cov || command -v llvm-cov-14)

cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPOLINETTA_FUZZ_COVERAGE=ON >/dev/null
cmake --build "$build" --parallel 8 --target game_rules_fuzzer >/dev/null
rm -f "$build"/*.profraw
LLVM_PROFILE_FILE="$build/rules-%p.profraw" "$build/game_rules_fuzzer" -runs=0 "${corpora[@]}" \
    2>&1 | grep -E "INITED|game rules" || true
"$profdata" merge -sparse "$build"/*.profraw -o "$build/rules.profdata"
"$cov" report "$build/game_rules_fuzzer" -instr-profile="$build/rules.profdata" "$root"/core/*.cpp "$root"/core/*.h
echo "Lines of PuzzleGame.cpp that no input reaches:"
"$cov" show "$build/game_rules_fuzzer" -instr-profile="$build/rules.profdata" "$root/core/PuzzleGame.cpp" \
    | awk -F'|' '$2 ~ /^ *0$/ { print }'
