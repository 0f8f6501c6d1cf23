#!/usr/bin/env bash
# Runs the scripted game under memcheck: no invalid access and no definite leak of our own.
#   run-memcheck.sh --build <folder>      builds it there without sanitizers first
#   run-memcheck.sh --program <program>   runs one that a build without sanitizers made
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
case "$1" in
--build)
    build="$2"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOLINETTA_TEST_BUILD=ON \
        -DPOLINETTA_SANITIZE=OFF >"$build.configure.log"
    cmake --build "$build" --target ScriptedGame --parallel "$(nproc)" >"$build.build.log"
    program="$build/tests/memcheck/ScriptedGame"
    ;;
--program) program="$2" ;;
*)
    echo "usage: $0 --build <folder> | --program <program>" >&2
    exit 2
    ;;
esac
QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
    --errors-for-leak-kinds=definite --show-leak-kinds=definite --track-origins=yes \
    --suppressions="$root/tests/memcheck/libraries.supp" --gen-suppressions=all \
    --num-callers=30 "$program"
