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

echo "view: $passes passed, $failures failed"
[ $failures -eq 0 ]
