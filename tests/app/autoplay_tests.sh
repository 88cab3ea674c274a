#!/usr/bin/env bash
# The game played end to end by the bot: `ferrox autoplay` in a fresh data folder wins or
# loses each level through the real flow, saves what it reports, and a second run with the
# same seed (on one core this time) prints the same bytes.
# Usage: autoplay_tests.sh PATH_TO_FERROX
set -u
ferrox=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { failures=$((failures + 1)); echo "FAIL: $*"; }

run() {  # run NAME [taskset...]: plays three levels in a fresh folder
    local name=$1
    shift
    "$@" "$ferrox" autoplay --levels 3 --seed 1 --speed max --data-dir "$work/$name" >"$work/$name.out" 2>"$work/$name.err"
}

# The two runs share nothing, so they run side by side: the script takes the time of one.
run first &
first_pid=$!
if command -v taskset >/dev/null; then run second taskset -c 0 & else run second & fi
second_pid=$!
wait "$first_pid" || fail "autoplay exited with $? ($(tail -n 3 "$work/first.err"))"
lines=$(grep -c '^{"level":' "$work/first.out")
[ "$lines" = 3 ] || fail "three level lines expected, got $lines: $(cat "$work/first.out")"
grep -q '^{"level":' "$work/first.out" && ! grep '^{"level":' "$work/first.out" | grep -qv '"result":"\(win\|lose\)"' ||
    fail "every level is won or lost: $(cat "$work/first.out")"
summary=$(grep '^{"summary":true' "$work/first.out")
[ -n "$summary" ] || fail "no summary line"
grep -q 'level 0 ' "$work/first.err" || fail "no progress on stderr"

# The save holds what the run reports: the level reached and the money.
state=$("$ferrox" --data-dir "$work/first" save show 2>/dev/null)
python3 - "$summary" "$state" <<'PY' || fail "the save does not hold what the run reported"
import json, sys
summary, state = json.loads(sys.argv[1]), json.loads(sys.argv[2])
assert state["levelsDb"]["currentLevel"] == summary["currentLevel"], (state["levelsDb"], summary)
assert state["playerDb"]["moneyAmount"]["value"] == summary["money"], (state["playerDb"]["moneyAmount"], summary)
assert summary["currentLevel"] == summary["wins"], summary
PY

# Same seed, same (empty) save: the same bytes, also with the game held to one core.
wait "$second_pid"
cmp -s "$work/first.out" "$work/second.out" || fail "a second run printed other lines: $(diff "$work/first.out" "$work/second.out" | head -5)"

# The newcomer (skill 0) plays the first levels as a first-time player: it buys nothing, and
# on every result screen it declines, so no ad ever grants it a reward. Three seeds, side by side.
for seed in 1 2 3; do
    "$ferrox" autoplay --levels 2 --skill 0 --seed "$seed" --speed max --data-dir "$work/newcomer$seed" \
        >"$work/newcomer$seed.out" 2>"$work/newcomer$seed.err" &
done
wait
for seed in 1 2 3; do
    python3 - "$work/newcomer$seed.out" <<'PY' || fail "the newcomer's seed $seed: $(cat "$work/newcomer$seed.out")"
import json, sys
lines = [json.loads(line) for line in open(sys.argv[1])]
levels = [line for line in lines if "level" in line]
assert len(levels) == 2, lines
for level in levels:
    assert level["bought"] == [] and level["rewards"] == [], level
    assert level["result"] in ("win", "lose"), level
PY
done

# Wrong arguments are refused with exit code 2, a missing display with 3.
expect_exit() {  # expect_exit NAME CODE COMMAND...
    local name=$1 code=$2
    shift 2
    "$@" >/dev/null 2>"$work/stderr"
    local got=$?
    [ "$got" = "$code" ] || fail "$name: exit code $got, expected $code ($(head -c 300 "$work/stderr"))"
}
expect_exit "a skill above 1"          2 "$ferrox" autoplay --skill 2
expect_exit "an unknown speed"         2 "$ferrox" autoplay --speed slow
expect_exit "no levels"                2 "$ferrox" autoplay --levels 0
expect_exit "play, no display"         3 env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$ferrox" play --frames 2 --data-dir "$work/play"
expect_exit "an unknown ad start"      2 "$ferrox" play --bot --ads-init maybe
expect_exit "an ad fill above 1"       2 "$ferrox" play --bot --ads-fill 1.5
expect_exit "play --bot, no display"   3 env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$ferrox" play --bot --frames 2 --data-dir "$work/play"

# Broken content stops the bot at once with exit code 1 and the file named, rather than
# leaving it stuck on a level that never ends. The assets are links to the shipped ones,
# with one folder made real to hold the broken copy.
patched_assets() {  # patched_assets NAME FOLDER FILE TEXT: prints the new assets folder
    local root="$work/assets-$1" shipped
    shipped=$(cd "$(dirname "$0")/../../assets" && pwd)
    mkdir -p "$root/$2"
    for entry in "$shipped"/*; do [ "$(basename "$entry")" = "$2" ] || ln -s "$entry" "$root/"; done
    for entry in "$shipped/$2"/*; do ln -s "$entry" "$root/$2/"; done
    rm "$root/$2/$3"
    printf '%s' "$4" >"$root/$2/$3"
    echo "$root"
}
expect_refusal() {  # expect_refusal NAME ASSETS MESSAGE
    "$ferrox" --assets-dir "$2" autoplay --levels 1 --seed 1 --speed max --data-dir "$work/$1" >/dev/null 2>"$work/$1.err"
    local got=$?
    [ "$got" = 1 ] || fail "$1: exit code $got, expected 1 ($(tail -n 3 "$work/$1.err"))"
    [ "$(grep -cF "$3" "$work/$1.err")" = 1 ] || fail "$1: the message '$3' once expected: $(head -c 600 "$work/$1.err")"
}
expect_refusal "a broken mecha file" "$(patched_assets mecha Mechas MechaSmallMinigun.json '{"timeBetweenShoot": ')" \
    "Game: the mecha MechaSmallMinigun has no template (its file Mechas/MechaSmallMinigun.json was refused)"
expect_refusal "a broken pool file" "$(patched_assets pool ObjectPooler PooledObjectsInfoAsset.json '{"list": [')" \
    "Game: the pool list ObjectPooler/PooledObjectsInfoAsset.json has no usable entry for CannonBullet01"

# The player's game in a window (a virtual one): it opens on the main menu, and closing it
# saves, so the save file is there afterwards.
if command -v xvfb-run >/dev/null 2>&1; then
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" xvfb-run -a -s "-screen 0 1280x720x24" \
        "$ferrox" play --frames 30 --data-dir "$work/window" >/dev/null 2>"$work/window.err" ||
        fail "play in a window exited with $? ($(tail -n 3 "$work/window.err"))"
    [ -s "$work/window/veltraconfig.slsy" ] || fail "closing the window left no save in $work/window"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures autoplay check(s) failed"
    exit 1
fi
echo "autoplay: all checks passed"
