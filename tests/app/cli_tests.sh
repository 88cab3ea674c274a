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

# ---- ferrox save ------------------------------------------------------------------------
save_dir="$work/save"
save_file="$save_dir/veltraconfig.slsy"
mkdir -p "$save_dir"
printf '%s' '{"levelsDb":{"currentLevel":7},"playerDb":{"moneyAmount":{"value":500},"currentWeaponSkinId":"é😀"}}' >"$work/state.json"
# stderr only, for the messages that explain what is printed.
stderr_of() { "$@" 2>&1 >/dev/null; }
# Whether a file is byte for byte the same as when its checksum was taken.
same_file() { [ "$(sha256sum <"$1")" = "$2" ]; }

expect "save path is in the data folder"    0 "^$save_file\$" -- "$ferrox" --data-dir "$save_dir" save path
expect "save needs a subcommand"            nonzero 'subcommand' -- "$ferrox" save
expect "show without a save: the defaults"  0 '"currentLevel": 0,' -- "$ferrox" --data-dir "$work/fresh" save show
expect "show without a save says why"       0 'no save file at' -- stderr_of "$ferrox" --data-dir "$work/fresh" save show
[ ! -e "$work/fresh" ] && passes=$((passes + 1)) || { failures=$((failures + 1)); echo "FAIL: save show created the data folder"; }
expect "encode writes a save"               0 '' -- "$ferrox" save encode "$work/state.json" "$save_file"
expect "a save is uppercase hex only"       0 '^[0-9A-F]+$' -- cat "$save_file"
expect "decode gives the compact JSON"      0 '^\{"levelsDb":\{"currentLevel":7,' -- "$ferrox" save decode "$save_file"
expect "decode keeps non-ASCII text"        0 '"currentWeaponSkinId":"é😀"' -- "$ferrox" save decode "$save_file"
expect "show gives the saved state"         0 '"value": 500' -- "$ferrox" --data-dir "$save_dir" save show
expect "show fills what the JSON lacked"    0 '"isTutorialCompleted": false' -- "$ferrox" --data-dir "$save_dir" save show
good_sum=$(sha256sum <"$save_file")
"$ferrox" --data-dir "$save_dir" save show >/dev/null 2>&1
"$ferrox" save decode "$save_file" >/dev/null 2>&1
same_file "$save_file" "$good_sum" && passes=$((passes + 1)) || { failures=$((failures + 1)); echo "FAIL: show or decode changed a good save"; }

corrupt_dir="$work/corrupt"
corrupt_file="$corrupt_dir/veltraconfig.slsy"
mkdir -p "$corrupt_dir"
printf '%s' '{"levelsDb":{"currentLevel":7}}' >"$corrupt_file"   # plain JSON, not encoded
corrupt_sum=$(sha256sum <"$corrupt_file")
expect "decode refuses a corrupt save"      nonzero "is not a save file" -- "$ferrox" save decode "$corrupt_file"
expect "decode names the bad character"     nonzero "'\{' at position 0 is not a hexadecimal digit" -- "$ferrox" save decode "$corrupt_file"
expect "show of a corrupt save: defaults"   0 '"currentLevel": 0,' -- "$ferrox" --data-dir "$corrupt_dir" save show
expect "show of a corrupt save says why"    0 'cannot be loaded' -- stderr_of "$ferrox" --data-dir "$corrupt_dir" save show
expect "show prints only JSON on stdout"    0 '^\{$' -- bash -c '"$0" --data-dir "$1" save show 2>/dev/null | head -n 1' "$ferrox" "$corrupt_dir"
same_file "$corrupt_file" "$corrupt_sum" && passes=$((passes + 1)) || { failures=$((failures + 1)); echo "FAIL: show or decode changed a corrupt save"; }
printf '7B00' >"$work/open-brace.slsy"   # the hex of "{": decodes, but holds no save
expect "decode refuses hex of broken JSON"  nonzero 'cannot load what it holds' -- "$ferrox" save decode "$work/open-brace.slsy"
expect "decode of a missing file"           nonzero 'there is no file' -- "$ferrox" save decode "$work/missing.slsy"
printf 'not json' >"$work/not.json"
expect "encode refuses text that is no JSON" nonzero 'is not the JSON of a save' -- "$ferrox" save encode "$work/not.json" "$work/out.slsy"
printf '%s' '{"levelsDb":{"currentLevel":"seven"}}' >"$work/wrong.json"
expect "encode names a wrong member"        nonzero 'levelsDb.currentLevel: expected a number' -- "$ferrox" save encode "$work/wrong.json" "$work/out.slsy"
[ ! -e "$work/out.slsy" ] && passes=$((passes + 1)) || { failures=$((failures + 1)); echo "FAIL: a refused encode wrote its output"; }

echo "cli: $passes passed, $failures failed"
[ $failures -eq 0 ]
