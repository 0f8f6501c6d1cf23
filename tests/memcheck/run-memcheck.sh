#!/usr/bin/env bash
# Builds the scripted game without sanitizers and runs it under memcheck: no invalid access and
# no definite leak of our own.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$1"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOLINETTA_TEST_BUILD=ON \
    -DPOLINETTA_SANITIZE=OFF >"$build.configure.log"
cmake --build "$build" --target ScriptedGame --parallel "$(nproc)" >"$build.build.log"
QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
    --errors-for-leak-kinds=definite --show-leak-kinds=definite --track-origins=yes \
    --suppressions="$root/tests/memcheck/libraries.supp" --gen-suppressions=all \
    --num-callers=30 "$build/tests/memcheck/ScriptedGame"
