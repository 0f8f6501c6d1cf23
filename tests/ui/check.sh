# Sourced by the end-to-end scripts: check WHAT COMMAND... runs the command, says "ok" or "FAIL"
# with what it checks, and counts the failures in $failures.
failures=0
check() {
    local what="$1"
    shift
    if "$@"; then
        echo "ok   $what"
    else
        echo "FAIL $what"
        failures=$((failures + 1))
    fi
}
