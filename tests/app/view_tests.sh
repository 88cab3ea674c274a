#!/usr/bin/env bash
# `ferrox view` on a machine without a screen: a screenshot of a test wall under a virtual
# display (xvfb-run), checked for the wall's colours; the mecha showroom, checked for the
# three bodies' colours; the interface gallery at two window sizes, checked for its
# buttons, label and radial fill; and the clear refusals.
# Usage: view_tests.sh PATH_TO_FERROX
set -u
ferrox=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0
# ctest reads this exit code as "skipped" (SKIP_RETURN_CODE).
skipped=77

if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v python3 >/dev/null 2>&1; then
    if [ "${CI:-}" = true ]; then
        echo "FAIL: the screenshot test needs xvfb-run (packages xvfb and xauth) and python3; scripts/setup installs them"
        exit 1
    fi
    echo "view: skipped, xvfb-run or python3 is not installed (scripts/setup installs xvfb and xauth)"
    exit $skipped
fi

source "$(dirname "$0")/expect.sh"

# The leak check at exit is left out for runs on the virtual display: with Mesa's render
# threads about, the sanitizer runtime's leak tracer now and then crashes on its own
# ("Tracer caught signal 11", a known fault of this runtime version), which fails a run
# that did everything right. Leaks stay checked in every unit test.
on_virtual_display() {
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" xvfb-run -a -s "-screen 0 1280x720x24" "$@"
}
# As on a server: no X display, no driver asked for by name.
without_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@"; }

shot="$work/wall.png"
expect "a screenshot is written"             0 "wrote $shot" -- \
    on_virtual_display "$ferrox" --data-dir "$work/data" view TestWall1000 --screenshot "$shot" --frames 5
expect "the screenshot shows the wall"       0 'middle of the frame' -- python3 "$here/check_screenshot.py" "$shot" 1280 720
castle="$work/castle.png"
expect "a shipped level is drawn"            0 "wrote $castle" -- \
    on_virtual_display "$ferrox" --data-dir "$work/data" view Castle --screenshot "$castle" --frames 5
expect "the castle's stone and flags show"   0 'stone' -- python3 "$here/check_screenshot.py" "$castle" 1280 720 castle
mechas="$work/mechas.png"
expect "the mecha showroom is drawn"         0 "wrote $mechas" -- \
    on_virtual_display "$ferrox" --data-dir "$work/data" view Mechas --screenshot "$mechas" --frames 30
expect "each body shows its colour"          0 'mechas:' -- python3 "$here/check_screenshot.py" "$mechas" 1280 720 mechas
for size in 1280x720 1920x1080; do
    gallery="$work/gallery-$size.png"
    expect "the interface gallery is drawn at $size" 0 "wrote $gallery" -- \
        env ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" xvfb-run -a -s "-screen 0 ${size}x24" "$ferrox" --data-dir "$work/data" view UiGallery \
        --width "${size%x*}" --height "${size#*x}" --screenshot "$gallery" --frames 5
    expect "the gallery's buttons, label and fill at $size" 0 'as expected' -- \
        python3 "$here/ui_gallery_check.py" "$gallery" "${size%x*}" "${size#*x}"
done
fight="$work/fight.png"
expect "the firing range fires a scripted burst" 0 "wrote $fight" -- \
    on_virtual_display "$ferrox" --data-dir "$work/data" view Castle --mecha large --weapon minigun \
    --script "$here/firing_burst.txt" --screenshot "$fight" --frames 90
expect "the range's wall is still drawn"      0 'stone' -- python3 "$here/check_screenshot.py" "$fight" 1280 720 castle
expect "an unknown mecha size is refused"     2 'mecha' -- "$ferrox" view Castle --mecha huge
expect "an unknown weapon is refused"         2 'weapon' -- "$ferrox" view Castle --weapon laser
expect "a missing script is refused"          1 "script '$work/none.txt' cannot be used" -- \
    "$ferrox" --data-dir "$work/data" view Castle --script "$work/none.txt"
printf '5 press 10 10\n' >"$work/bad.txt"
expect "a broken script names its line"       1 'line 1: .press. is no action' -- \
    "$ferrox" --data-dir "$work/data" view Castle --script "$work/bad.txt"
expect "a test wall is no firing range"       1 'no wall' -- \
    on_virtual_display "$ferrox" --data-dir "$work/data" view TestWall1000 --mecha small --frames 1
expect "frames without a screenshot run"     0 '' -- on_virtual_display "$ferrox" --data-dir "$work/data" view TestWall1000 --frames 3
expect "without a display: how to get one"   3 'xvfb-run -a' -- without_display "$ferrox" --data-dir "$work/data" view TestWall1000 --frames 1
expect "an unknown level is refused"         1 "no level 'Nowhere'.*TestWall1000" -- "$ferrox" --data-dir "$work/data" view Nowhere
expect "a bad frame count is refused"        2 'frames' -- "$ferrox" view TestWall1000 --frames 0
expect "a level is required"                  2 'level is required' -- "$ferrox" view
expect "a bad window size is refused"        2 'width' -- "$ferrox" view TestWall1000 --width 10
expect "an unwritable screenshot fails"      1 'screenshot was not written' -- \
    on_virtual_display "$ferrox" --data-dir "$work/data" view TestWall1000 --screenshot "$work/missing/dir/x.png" --frames 1

# ---- a level file watched while it is edited ----------------------------------------------
# Each step waits for the line that says the one before it was taken in, so no step
# depends on how fast the machine draws.
wait_for_line() {  # FILE PATTERN: up to a minute
    for _ in $(seq 600); do grep -q -- "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
    return 1
}
watch_check() {  # NAME FILE PATTERN
    if wait_for_line "$2" "$3"; then passes=$((passes + 1)); else failures=$((failures + 1)); echo "FAIL: $1"; cat "$work/watch.out" "$work/watch.err"; fi
}
cp -r "$here/../../assets" "$work/watch-assets"
sed 's/"Heart"/"Cat"/' "$here/../../assets/levels/heart.json" >"$work/watch-assets/levels/cat.json"
on_virtual_display env FERROX_ASSETS_DIR="$work/watch-assets" "$ferrox" --data-dir "$work/watch-data" \
    view "$work/watch-assets/levels/cat.json" --watch --frames 100000 >"$work/watch.out" 2>"$work/watch.err" &
watch_pid=$!
watch_check "the watch starts" "$work/watch.out" "watching .*cat.json"
sleep 1  # a file time of its own: some file systems keep whole seconds
sed -i 's/"x": 12,/"x": 14,/' "$work/watch-assets/levels/cat.json"
watch_check "an edit loads the level again" "$work/watch.out" "cat.json loaded again"
printf '{"name": "Cat", "wall": ' >"$work/watch-assets/levels/cat.json"
watch_check "a broken edit is said and the level stays" "$work/watch.err" "the level on screen stays"
pkill -TERM -P "$watch_pid" -f "cat.json --watch" 2>/dev/null || kill -TERM "$watch_pid"
wait "$watch_pid" 2>/dev/null
[ "$(grep -c 'the level on screen stays' "$work/watch.err")" -eq 1 ] && passes=$((passes + 1)) || { failures=$((failures + 1)); echo "FAIL: the broken edit was said more than once"; }
expect "--watch wants a level file"          2 'watch follows a level file' -- "$ferrox" view Heart --watch

echo "view: $passes passed, $failures failed"
[ $failures -eq 0 ]
