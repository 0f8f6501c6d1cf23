#!/usr/bin/env bash
# Builds the release configuration players get (-Os, link-time optimisation, packed relocations)
# with the bare Qt window beside it, once for the tests that play it:
#   release-build.sh <source> <build folder>
set -euo pipefail
cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DPOLINETTA_BUILD_BENCHMARKS=ON >"$2.log" 2>&1 ||
    { cat "$2.log"; exit 1; }
cmake --build "$2" --parallel 8 --target polinetta BareQtWindow >>"$2.log" 2>&1 ||
    { tail -50 "$2.log"; exit 1; }
echo "release build in $2"
