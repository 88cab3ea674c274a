#!/usr/bin/env bash
# The ferrox command line, as a player or a script sees it.
# Usage: cli_tests.sh PATH_TO_FERROX
set -u
ferrox=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0

# expect NAME EXPECTED_EXIT PATTERN -- COMMAND...
# Passes when the command exits as expected (0, or "nonzero") and its output matches PATTERN.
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

expect "help lists the commands"        0 'info' -- "$ferrox" --help
expect "version names the game"         0 '^Ferrox [0-9]+\.[0-9]+\.[0-9]+' -- "$ferrox" --version
expect "info shows the data folder"     0 "Data folder: $work/data" -- "$ferrox" --data-dir "$work/data" info
expect "info shows the platform"        0 '^Platform: +Linux \(desktop\)' -- "$ferrox" info
expect "data folder from environment"   0 "Data folder: $work/env" -- env FERROX_DATA_DIR="$work/env" "$ferrox" info
expect "--data-dir beats environment"   0 "Data folder: $work/flag" -- env FERROX_DATA_DIR="$work/env" "$ferrox" --data-dir "$work/flag" info
expect "seed is shown"                  0 'Seed: +42 \(from --seed\)' -- "$ferrox" --seed 42 info
expect "unknown option is refused"      nonzero 'bogus' -- "$ferrox" --bogus info
expect "unknown command is refused"     nonzero 'frobnicate' -- "$ferrox" frobnicate
expect "a command is required"          nonzero 'no command given' -- "$ferrox"
expect "a bad seed is refused"          nonzero 'seed' -- "$ferrox" --seed banana info
# info only reports; it must not create the data folder.
[ ! -e "$work/data" ] && passes=$((passes + 1)) || { failures=$((failures + 1)); echo "FAIL: info created the data folder"; }

echo "cli: $passes passed, $failures failed"
[ $failures -eq 0 ]
