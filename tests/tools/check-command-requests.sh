#!/usr/bin/env bash
# Runs tools/play and tools/test against shims that make every Debian package look missing and
# record what apt-get is asked for, then configures a plain release build without the test and
# benchmark libraries: playing must ask for nothing that only the tests or benchmarks use. Last, a
# distribution's configure (BUILD_TESTING alone) must register exactly the tests that the whole
# suite labels buildd, so that a build daemon runs no test it cannot run and misses none.
#   check-command-requests.sh <work folder>
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$1"
rm -rf "$work"
mkdir -p "$work/shims" "$work/copy/build/release/app" "$work/copy/build/test"
cp -r "$root/tools" "$work/copy/tools"
lists="$root/tools/packages"

failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

# Every package looks missing; apt-get and the build tools only write down their arguments.
shim() { printf '#!/bin/sh\n%s\n' "$2" >"$work/shims/$1" && chmod +x "$work/shims/$1"; }
shim dpkg-query 'exit 1'
shim sudo 'exec "$@"'
shim apt-get 'if [ "$1" = install ]; then shift 4; printf "%s\n" "$@" >>"$REQUESTS"; fi'
for tool in cmake cpack ctest; do shim "$tool" 'exit 0'; done
shim polinetta-stub 'exit 0'
cp "$work/shims/polinetta-stub" "$work/copy/build/release/app/polinetta"

packages_of() { cat "$@" | grep -v '^[[:space:]]*#' | grep -v '^[[:space:]]*$' | sort; }
requests_of() {
    local command="$1"
    REQUESTS="$work/$command.requests" PATH="$work/shims:$PATH" "$work/copy/tools/$command" \
        >"$work/$command.log" 2>&1 || fail "tools/$command failed under the shims (see $work/$command.log)"
    sort "$work/$command.requests" 2>/dev/null || true
}

# Each package is named in one list only.
duplicates=$(packages_of "$lists"/*.txt | uniq -d)
[[ -z "$duplicates" ]] || fail "named in more than one list: $duplicates"

# tools/play asks for the play list and nothing else; tools/test for every list.
play_requests=$(requests_of play)
[[ "$play_requests" == "$(packages_of "$lists/play.txt")" ]] ||
    fail "tools/play asked for: $(echo $play_requests)"
for tool in libgtest-dev libbenchmark-dev libx11-dev xvfb xdotool imagemagick valgrind clang \
    clang-format lintian python3-pyatspi orca openbox speech-dispatcher weston pipewire \
    gstreamer1.0-tools; do
    grep -qx "$tool" <<<"$play_requests" && fail "tools/play asks for the test tool $tool"
done
test_requests=$(requests_of test)
[[ "$test_requests" == "$(packages_of "$lists"/*.txt)" ]] ||
    fail "tools/test did not ask for every list: $(echo $test_requests)"

# A plain release configure finds no test or benchmark library and lists the game's targets only.
release="$work/release"
if cmake -S "$root" -B "$release" -DCMAKE_BUILD_TYPE=Release -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON >"$work/release-configure.log" 2>&1; then
    cmake --build "$release" --target help >"$work/release-targets.txt"
    while read -r target; do
        if [[ ! "$target" =~ ^polinetta(_[a-z0-9_]+)?$ || "$target" =~ test|bench|fuzz|memcheck ]]; then
            fail "the release build has the target $target"
        fi
    done < <(sed -n 's/^\.\.\. \([^ ]*\).*/\1/p' "$work/release-targets.txt" |
        grep -Evx 'all|clean|depend|edit_cache|rebuild_cache|install(/.*)?|list_install_components|package(_source)?')
else
    fail "a release configure without the test and benchmark libraries failed (see $work/release-configure.log)"
fi

# The tests of a build, each with its labels, one a line: "<name> <label>,<label>". Left out are
# the core's tests, discovered when they are built: a configure alone lists a stand-in for them.
tests_of() {
    ctest --test-dir "$1" -N --show-only=json-v1 | /usr/bin/python3 -c '
import json, os, sys
for test in json.load(sys.stdin)["tests"]:
    program = os.path.basename((test.get("command") or [""])[0])
    if program == "polinetta_core_tests" or test["name"] == "polinetta_core_tests_NOT_BUILT":
        continue
    labels = [p["value"] for p in test.get("properties", []) if p["name"] == "LABELS"]
    print(test["name"], ",".join(labels[0] if labels else []))' | sort
}
# Both configured here, so that listing them writes into no build that is running its tests.
packager="$work/packager"
suite="$work/suite"
if cmake -S "$root" -B "$packager" -DBUILD_TESTING=ON >"$work/packager-configure.log" 2>&1 &&
    cmake -S "$root" -B "$suite" -DBUILD_TESTING=ON -DPOLINETTA_WHOLE_SUITE=ON \
        >"$work/suite-configure.log" 2>&1; then
    tests_of "$packager" >"$work/packager-tests.txt"
    tests_of "$suite" >"$work/suite-tests.txt"
    if grep -Ev '[ ,]buildd(,|$)' "$work/packager-tests.txt"; then
        fail "a distribution's configure registers tests not labelled buildd (above)"
    fi
    grep -E '[ ,]buildd(,|$)' "$work/suite-tests.txt" | cut -d' ' -f1 >"$work/suite-buildd.txt"
    cut -d' ' -f1 "$work/packager-tests.txt" >"$work/packager-names.txt"
    if ! diff "$work/suite-buildd.txt" "$work/packager-names.txt" >"$work/buildd-difference.txt"; then
        cat "$work/buildd-difference.txt"
        fail "the buildd tests of the whole suite (<) and of a distribution's configure (>) differ"
    fi
    [[ -s "$work/packager-names.txt" ]] || fail "a distribution's configure registers no test"
else
    fail "a configure with BUILD_TESTING failed (see $work/packager-configure.log, suite-configure.log)"
fi

if ((failures > 0)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "play asks for the play list only, test for every list; the release build is the game alone;"
echo "a distribution's configure registers the buildd tests, all of them"
