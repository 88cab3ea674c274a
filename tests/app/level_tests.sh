#!/usr/bin/env bash
# The level designer's commands that play: level try and level new.
# Usage: level_tests.sh PATH_TO_FERROX SOURCE_DIR
set -u
ferrox=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The commands' temporary folders go to a folder of this test's own, so that what the other
# tests running beside it leave in /tmp meanwhile is not counted as this test's.
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"
failures=0
passes=0

source "$(dirname "$0")/expect.sh"

check() {
    local name=$1
    shift
    if "$@"; then passes=$((passes + 1)); else failures=$((failures + 1)); echo "FAIL: $name"; fi
}

# The game's own files are read from here, whatever the environment says.
export FERROX_ASSETS_DIR="$source_dir/assets"
heart="$source_dir/assets/levels/heart.json"

# ---- level try ----------------------------------------------------------------------------
"$ferrox" level try "$heart" --seeds 1-2 >"$work/try1.txt" 2>/dev/null
check "level try on the first level exits 0" [ $? -eq 0 ]
"$ferrox" level try "$heart" --seeds 1-2 >"$work/try2.txt" 2>/dev/null
check "the same seeds print the same table" cmp -s "$work/try1.txt" "$work/try2.txt"
check "the table names the level and seeds" grep -Eq '^Level Heart .*seeds 1-2' "$work/try1.txt"
check "one line per seed" [ "$(grep -Ec '^ +[12] +(win|lose) ' "$work/try1.txt")" -eq 2 ]
for row in '^won +[0-2] of 2' '^tries ' '^coins, hole at x -12.5 ' '^loose cubes ' '^seconds to win '; do
    check "the summary has '$row'" grep -Eq "$row" "$work/try1.txt"
done
"$ferrox" level try "$heart" --seeds 1-2 --json >"$work/try.json" 2>/dev/null
check "--json prints one object with the figures" python3 -c '
import json, sys
report = json.load(open(sys.argv[1]))
assert report["level"] == "Heart" and report["seeds"] == [1, 2] and report["played"] == 2
assert len(report["runs"]) == 2 and len(report["holes"]) == 1
for key in ("winRate", "tries", "looseCubes", "winSeconds"): assert key in report
' "$work/try.json"
check "no data or assets folder is left behind" [ -z "$(find "$TMPDIR" -mindepth 1 -maxdepth 1 -name 'ferrox-*' 2>/dev/null)" ]

expect "a missing file is refused"      1 "^ferrox level try: there is no file" -- "$ferrox" level try "$work/nowhere.json"
expect "a picture is no level file"     1 "is not a level file" -- "$ferrox" level try "$source_dir/assets/levels/heart.png"
printf '{"name": "Lost", "wall": {"image": "levels/not-there"}}' >"$work/lost.json"
expect "a level without its picture"    1 "cannot be played" -- "$ferrox" level try "$work/lost.json"
check "a refusal is one line" [ "$("$ferrox" level try "$work/nowhere.json" 2>&1 | wc -l)" -eq 1 ]
expect "seeds backwards are refused"    2 "seeds must be A-B" -- "$ferrox" level try "$heart" --seeds 5-1
expect "seeds that are no numbers"      2 "seeds must be A-B" -- "$ferrox" level try "$heart" --seeds one-two

# ---- level table ----------------------------------------------------------------------
# On a list of the first two levels, to keep it short: the same seeds print the same bytes
# whether the games run one at a time or side by side.
short="$work/short-assets"
mkdir -p "$short/GameStart"
for entry in "$source_dir"/assets/*; do [ "$(basename "$entry")" = GameStart ] || ln -s "$entry" "$short/"; done
printf '{"levels": ["levels/heart", "levels/mushroom"]}\n' >"$short/GameStart/LevelsController.json"
"$ferrox" --assets-dir "$short" level table --seeds 1-2 --jobs 1 --markdown >"$work/table1.md" 2>"$work/table1.err"
check "level table exits 0" [ $? -eq 0 ]
"$ferrox" --assets-dir "$short" level table --seeds 1-2 --jobs 4 --markdown >"$work/table4.md" 2>/dev/null
check "one game at a time or four side by side print the same bytes" cmp -s "$work/table1.md" "$work/table4.md"
check "the table has a row per level" [ "$(grep -Ec '^\| [12] \| (Heart|Mushroom) \|' "$work/table1.md")" -eq 2 ]
check "the newcomer watched no ad" python3 -c '
import sys
rows = [line.split("|")[1:-1] for line in open(sys.argv[1]) if line.startswith("| 1 ") or line.startswith("| 2 ")]
assert len(rows) == 2 and all(row[8].strip() == "0 (0-0)" for row in rows), rows
' "$work/table1.md"
check "the run time goes to stderr only" grep -q "games in" "$work/table1.err"
expect "table seeds backwards are refused" 2 "seeds must be A-B" -- "$ferrox" level table --seeds 5-1

# ---- level new ----------------------------------------------------------------------------
assets="$work/assets"
mkdir -p "$assets"
for entry in "$source_dir"/assets/*; do ln -s "$entry" "$assets/"; done
rm "$assets/levels" "$assets/GameStart"
cp -r "$source_dir/assets/levels" "$source_dir/assets/GameStart" "$assets/"
python3 - "$source_dir/tools" "$work" <<'PY'
import sys
from pathlib import Path
sys.path.insert(0, sys.argv[1])
from png_writer import write_png
work = Path(sys.argv[2])
write_png(work / "tiny.png", [[(200, 60, 40, 255) if (x + y) % 3 else (40, 60, 200, 255) for x in range(10)] for y in range(8)])
write_png(work / "wide.png", [[(10, 20, 30, 255)] * 300 for _ in range(2)])
PY
printf 'not a picture' >"$work/junk.png"
cp "$assets/GameStart/LevelsController.json" "$work/list-before.json"

expect "level new makes a level"        0 "wrote .*levels/pyramid.json" -- "$ferrox" --assets-dir "$assets" level new Pyramid "$work/tiny.png"
check "the picture is copied beside it" cmp -s "$work/tiny.png" "$assets/levels/pyramid.png"
check "the level file has the wall, spawn, camera and holes" python3 -c '
import json, sys
level = json.load(open(sys.argv[1]))
assert level["name"] == "Pyramid" and level["wall"]["image"] == "levels/pyramid"
assert level["spawnPoint"]["x"] < -5 and level["cameraTargets"]
assert 1 <= len(level["holes"]) <= 2
for hole in level["holes"]: assert hole["size"]["x"] == 6 and 8 <= hole["size"]["z"] <= 10
' "$assets/levels/pyramid.json"
check "the list ends with the new level" python3 -c '
import json, sys
before, after = (json.load(open(f))["levels"] for f in sys.argv[1:3])
assert after == before + ["levels/pyramid"]
' "$work/list-before.json" "$assets/GameStart/LevelsController.json"
expect "the new level can be tried"     0 "^Level Pyramid" -- "$ferrox" --assets-dir "$assets" level try "$assets/levels/pyramid.json" --seeds 1-1

cp "$assets/GameStart/LevelsController.json" "$work/list-after.json"
expect "a name taken is refused"        1 "there is a level 'Pyramid' already" -- "$ferrox" --assets-dir "$assets" level new pyramid "$work/tiny.png"
expect "a shipped name is refused"      1 "there is a level 'Castle' already" -- "$ferrox" --assets-dir "$assets" level new Castle "$work/tiny.png"
expect "a missing picture is refused"   1 "there is no picture" -- "$ferrox" --assets-dir "$assets" level new Nothing "$work/none.png"
expect "a broken picture is refused"    1 "cannot make a level" -- "$ferrox" --assets-dir "$assets" level new Junk "$work/junk.png"
expect "a picture too wide is refused"  1 "at most 256 cubes" -- "$ferrox" --assets-dir "$assets" level new Wide "$work/wide.png"
expect "a name of odd characters"       2 "a level's name is a letter" -- "$ferrox" --assets-dir "$assets" level new "9 lives" "$work/tiny.png"
check "refusals write nothing" [ ! -e "$assets/levels/junk.json" ] && [ ! -e "$assets/levels/wide.png" ]
check "refusals leave the list alone" cmp -s "$work/list-after.json" "$assets/GameStart/LevelsController.json"

echo "level: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
