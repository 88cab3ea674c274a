#!/usr/bin/env bash
# What the player earns is kept, and what cannot be kept is said: the demo of `make play`
# plays in a folder of its own, a run whose save fails exits 1 with the summary of what the
# save holds, left-over temporary files go at start, and `play` without a display names
# itself in its hint.
# Usage: save_tests.sh PATH_TO_FERROX SOURCE_FOLDER
set -u
ferrox=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { failures=$((failures + 1)); echo "FAIL: $*"; }
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# ---- The demo plays in a fresh folder of its own, never the player's --------------------
# A stand-in ferrox that writes down how it was called, so the demo costs no levels here.
cat >"$work/fake-ferrox" <<'FAKE'
#!/usr/bin/env bash
printf '%s\n' "$@" >"$FAKE_ARGS"
FAKE
chmod +x "$work/fake-ferrox"
mkdir -p "$work/cache/ferrox/demo" "$work/data/ferrox"
echo "an earlier demo" >"$work/cache/ferrox/demo/veltraconfig.slsy"
echo "the player's save" >"$work/data/ferrox/veltraconfig.slsy"
FAKE_ARGS="$work/args" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data" HOME="$work/home" \
    "$source/scripts/play-demo" "$work/fake-ferrox" "no display" >"$work/demo.out" 2>&1 ||
    fail "the demo script exited with $?: $(cat "$work/demo.out")"
head -n 1 "$work/demo.out" | grep -qF "in a data folder of its own ($work/cache/ferrox/demo)" ||
    fail "the demo's first line does not name its folder: $(head -n 1 "$work/demo.out")"
[ "$(tr '\n' ' ' <"$work/args")" = "autoplay --levels 3 --data-dir $work/cache/ferrox/demo " ] ||
    fail "the bot was not sent to the demo's folder: $(tr '\n' ' ' <"$work/args")"
[ -z "$(ls -A "$work/cache/ferrox/demo")" ] || fail "the demo's folder was not made fresh: $(ls -A "$work/cache/ferrox/demo")"
[ "$(cat "$work/data/ferrox/veltraconfig.slsy")" = "the player's save" ] || fail "the demo touched the player's save"
grep -q 'scripts/play-demo' "$source/Makefile" || fail "make play does not use scripts/play-demo"

# ---- A save that cannot be written: exit 1, one line why, a summary of what is held -----
# A file where the data folder should be: no run can make the folder, not even as root.
echo "not a folder" >"$work/blocker"
"$ferrox" autoplay --levels 1 --seed 1 --data-dir "$work/blocker/data" >"$work/failed.out" 2>"$work/failed.err"
code=$?
[ "$code" = 1 ] || fail "a run whose saves failed exited with $code"
[ "$(grep -c 'the last save failed' "$work/failed.err")" = 1 ] ||
    fail "the failed save is not said in one line: $(tail -n 3 "$work/failed.err")"
grep -q '"summary":true.*"currentLevel":0,"money":0' "$work/failed.out" ||
    fail "the summary reports more than the (missing) save holds: $(tail -n 1 "$work/failed.out")"
repeated=$(sort "$work/failed.err" | uniq -c | sort -rn | awk '$1 > 1 && !/mobile platform/ {print; exit}')
[ -z "$repeated" ] || fail "a failing write is said more than once: $repeated"

# ---- Temporary files a killed write left behind go at the next start --------------------
mkdir -p "$work/stale"
for name in veltraconfig.slsy.tmp-Ab12Cd settings.json.tmp-x1y2z3 notifications.json.tmp-QQQQQQ keep.txt; do
    echo "half a file" >"$work/stale/$name"
done
"$ferrox" autoplay --levels 1 --seed 1 --data-dir "$work/stale" >/dev/null 2>"$work/stale.err" ||
    fail "autoplay beside left-over temporary files exited with $? ($(tail -n 2 "$work/stale.err"))"
left=$(cd "$work/stale" && ls -A | grep '\.tmp-')
[ -z "$left" ] || fail "left-over temporary files were not removed: $left"
[ -f "$work/stale/keep.txt" ] || fail "a file of another name was removed"

# ---- play without a display names itself, and SDL's own complaints are not shown -------
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR= \
    "$ferrox" play --frames 2 --data-dir "$work/play" >/dev/null 2>"$work/play.err"
code=$?
[ "$code" = 3 ] || fail "play without a display exited with $code"
grep -q 'ferrox play \.\.\.' "$work/play.err" || fail "the hint does not name ferrox play: $(cat "$work/play.err")"
! grep -q 'ferrox view' "$work/play.err" || fail "the hint names ferrox view: $(cat "$work/play.err")"
! grep -qi 'XDG_RUNTIME_DIR' "$work/play.err" || fail "SDL's noise is shown: $(cat "$work/play.err")"

if [ "$failures" -gt 0 ]; then
    echo "$failures save check(s) failed"
    exit 1
fi
echo "save: all checks passed"
