# Shared by the command-line test scripts: source it, then call expect.
# Counts into the caller's passes and failures.

# expect NAME EXPECTED_EXIT PATTERN -- COMMAND...
# Passes when the command exits as expected (a code, or "nonzero") and its output matches PATTERN.
expect() {
    local name=$1 exit_wanted=$2 pattern=$3
    shift 4
    local output status
    output=$("$@" 2>&1)
    status=$?
    local ok=1
    if [ "$exit_wanted" = nonzero ]; then [ $status -ne 0 ] || ok=0; else [ $status -eq "$exit_wanted" ] || ok=0; fi
    grep -Eq -- "$pattern" <<<"$output" || ok=0
    if [ $ok -eq 1 ]; then
        passes=$((passes + 1))
    else
        failures=$((failures + 1))
        echo "FAIL: $name (exit $status)"
        echo "$output" | sed 's/^/    /'
    fi
}
