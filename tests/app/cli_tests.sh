#!/usr/bin/env bash
# The ferrox command line, as a player or a script sees it.
# Usage: cli_tests.sh PATH_TO_FERROX
set -u
ferrox=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0

source "$(dirname "$0")/expect.sh"

expect "help lists the commands"        0 'info' -- "$ferrox" --help
expect "version names the game"         0 '^Ferrox [0-9]+\.[0-9]+\.[0-9]+' -- "$ferrox" --version
expect "info shows the data folder"     0 "Data folder: $work/data" -- "$ferrox" --data-dir "$work/data" info
expect "info shows the platform"        0 '^Platform: +Linux \(desktop\)' -- "$ferrox" info
expect "data folder from environment"   0 "Data folder: $work/env" -- env FERROX_DATA_DIR="$work/env" "$ferrox" info
expect "--data-dir beats environment"   0 "Data folder: $work/flag" -- env FERROX_DATA_DIR="$work/env" "$ferrox" --data-dir "$work/flag" info
mkdir -p "$work/assets-flag" "$work/assets-env"
expect "info shows the assets folder"   0 "Assets: +$work/assets-flag\$" -- "$ferrox" --assets-dir "$work/assets-flag" info
expect "assets folder from environment" 0 "Assets: +$work/assets-env\$" -- env FERROX_ASSETS_DIR="$work/assets-env" "$ferrox" info
expect "--assets-dir beats environment" 0 "Assets: +$work/assets-flag\$" -- env FERROX_ASSETS_DIR="$work/assets-env" "$ferrox" --assets-dir "$work/assets-flag" info
expect "a missing assets folder is refused" 2 'assets-dir: Directory does not exist' -- "$ferrox" --assets-dir "$work/nowhere" info
expect "so is one from the environment" 2 'assets-dir: Directory does not exist' -- env FERROX_ASSETS_DIR="$work/nowhere" "$ferrox" info
expect "seed is shown"                  0 'Seed: +42 \(from --seed\)' -- "$ferrox" --seed 42 info
expect "unknown option is refused"      2 'bogus' -- "$ferrox" --bogus info
expect "unknown command is refused"     2 'frobnicate' -- "$ferrox" frobnicate
expect "a command is required"          2 'no command given' -- "$ferrox"
expect "a bad seed is refused"          2 'seed' -- "$ferrox" --seed banana info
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
expect "save needs a subcommand"            2 'subcommand' -- "$ferrox" save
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
expect "decode refuses a corrupt save"      1 "is not a save file" -- "$ferrox" save decode "$corrupt_file"
expect "decode names the bad character"     1 "'\{' at position 0 is not a hexadecimal digit" -- "$ferrox" save decode "$corrupt_file"
expect "show of a corrupt save: defaults"   0 '"currentLevel": 0,' -- "$ferrox" --data-dir "$corrupt_dir" save show
expect "show of a corrupt save says why"    0 'cannot be loaded' -- stderr_of "$ferrox" --data-dir "$corrupt_dir" save show
expect "show prints only JSON on stdout"    0 '^\{$' -- bash -c '"$0" --data-dir "$1" save show 2>/dev/null | head -n 1' "$ferrox" "$corrupt_dir"
same_file "$corrupt_file" "$corrupt_sum" && passes=$((passes + 1)) || { failures=$((failures + 1)); echo "FAIL: show or decode changed a corrupt save"; }
printf '7B00' >"$work/open-brace.slsy"   # the hex of "{": decodes, but holds no save
expect "decode refuses hex of broken JSON"  1 'cannot load what it holds' -- "$ferrox" save decode "$work/open-brace.slsy"
expect "decode of a missing file"           1 'there is no file' -- "$ferrox" save decode "$work/missing.slsy"
printf 'not json' >"$work/not.json"
expect "encode refuses text that is no JSON" 1 'is not the JSON of a save' -- "$ferrox" save encode "$work/not.json" "$work/out.slsy"
printf '%s' '{"levelsDb":{"currentLevel":"seven"}}' >"$work/wrong.json"
expect "encode names a wrong member"        1 'levelsDb.currentLevel: expected a number' -- "$ferrox" save encode "$work/wrong.json" "$work/out.slsy"
[ ! -e "$work/out.slsy" ] && passes=$((passes + 1)) || { failures=$((failures + 1)); echo "FAIL: a refused encode wrote its output"; }
expect "decode needs a file"                2 'FILE is required' -- "$ferrox" save decode
expect "encode needs both files"            2 'OUT_FILE is required' -- "$ferrox" save encode "$work/state.json"
expect "a refused decode says it once"      0 '^1$' -- bash -c '"$0" save decode "$1" 2>&1 | grep -c .' "$ferrox" "$corrupt_file"

# ---- ferrox voxelize --------------------------------------------------------------------
levels_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../assets/levels" && pwd)"
# make_png FILE WIDTH "r,g,b,a r,g,b,a ..." : pixels row by row from the top of the picture.
make_png() {
    python3 - "$@" <<'PY'
import struct, sys, zlib
path, width, pixels = sys.argv[1], int(sys.argv[2]), [tuple(int(c) for c in p.split(",")) for p in sys.argv[3].split()]
rows = [pixels[i:i + width] for i in range(0, len(pixels), width)]
raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)
chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
ihdr = struct.pack(">IIBBBBB", width, len(rows), 8, 6, 0, 0, 0)
open(path, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
PY
}
# 3 x 2: green, green, blue over red, clear, red.
make_png "$work/wall.png" 3 "0,255,0,255 0,255,0,255 0,0,255,255 255,0,0,255 0,0,0,0 255,0,0,255"
make_png "$work/blacks.png" 2 "0,0,0,255 0,0,0,128"
printf 'not a picture' >"$work/fake.png"

expect "voxelize counts cubes"              0 '^Cubes: 5$' -- "$ferrox" voxelize "$work/wall.png" --exclude-alpha
expect "voxelize counts materials"          0 '^Materials: 3$' -- "$ferrox" voxelize "$work/wall.png" --exclude-alpha
expect "voxelize keeps clear pixels unasked" 0 '^Cubes: 6$' -- "$ferrox" voxelize "$work/wall.png"
expect "voxelize JSON starts bottom left"   0 '^\{"cubes": \[\{"column": 0, "row": 0, "position": \[-1.5, -1, 0\], "color": "FF0000FF"\}, \{"column": 0, "row": 1,' -- "$ferrox" voxelize "$work/wall.png" --exclude-alpha --json
expect "voxelize JSON ends with materials"  0 '\], "materials": 3\}$' -- "$ferrox" voxelize "$work/wall.png" --exclude-alpha --json
expect "voxelize JSON is one document"      0 '^5 3$' -- bash -c '"$0" voxelize "$1" --exclude-alpha --json 2>/dev/null | python3 -c "import json, sys; d = json.load(sys.stdin); print(len(d[\"cubes\"]), d[\"materials\"])"' "$ferrox" "$work/wall.png"
expect "voxelize JSON in column order"      0 '^\[\(0, 0\), \(0, 1\), \(1, 1\), \(2, 0\), \(2, 1\)\]$' -- bash -c '"$0" voxelize "$1" --exclude-alpha --json | python3 -c "import json, sys; print([(c[\"column\"], c[\"row\"]) for c in json.load(sys.stdin)[\"cubes\"]])"' "$ferrox" "$work/wall.png"
expect "voxelize merged counts sub-meshes"  0 '"materials": 3, "submeshes": 3\}$' -- "$ferrox" voxelize "$work/wall.png" --exclude-alpha --single-object --json
expect "voxelize merged text"               0 '^Sub-meshes: 3$' -- "$ferrox" voxelize "$work/wall.png" --exclude-alpha --single-object
expect "voxelize horizontal is a floor"     0 '"position": \[-1.5, 0, -1\]' -- "$ferrox" voxelize "$work/wall.png" --exclude-alpha --horizontal --json
expect "voxelize excludes listed colours"   0 '^Cubes: 1$' -- "$ferrox" voxelize "$work/wall.png" --exclude-alpha --exclude-color FF0000 --exclude-color 00ff00
expect "voxelize half-clear black stays"    0 '^Cubes: 1$' -- "$ferrox" voxelize "$work/blacks.png" --exclude-black
expect "voxelize alpha threshold"           0 '^Cubes: 0$' -- "$ferrox" voxelize "$work/blacks.png" --exclude-alpha --alpha-threshold 255 --exclude-black
expect "voxelize a shipped level"           0 '^Cubes: 156$' -- "$ferrox" voxelize "$levels_dir/heart.png" --exclude-alpha
expect "voxelize threshold above 255"       2 'alpha-threshold must be from 0 to 255, not 256' -- "$ferrox" voxelize "$work/wall.png" --alpha-threshold 256
expect "voxelize threshold below 0"         2 'alpha-threshold must be from 0 to 255, not -1' -- "$ferrox" voxelize "$work/wall.png" --alpha-threshold -1
expect "voxelize malformed colour"          2 "'FF00' is not a colour; write it as RRGGBB" -- "$ferrox" voxelize "$work/wall.png" --exclude-color FF00
expect "voxelize colour with alpha"         2 "'FF0000FF' is not a colour" -- "$ferrox" voxelize "$work/wall.png" --exclude-color FF0000FF
expect "voxelize missing image"             1 "could not load '$work/missing.png': there is no such file" -- "$ferrox" voxelize "$work/missing.png"
expect "voxelize image that is no PNG"      1 'it is not a PNG file' -- "$ferrox" voxelize "$work/fake.png"
expect "voxelize needs an image"            2 'IMAGE is required' -- "$ferrox" voxelize
expect "voxelize non-number threshold"      2 'alpha-threshold' -- "$ferrox" voxelize "$work/wall.png" --alpha-threshold x
expect "voxelize colour takes one value"    2 'not expected: .*wall.png' -- "$ferrox" voxelize --exclude-color FF0000 00FF00 "$work/wall.png"
expect "voxelize colour then the picture"   0 '^Cubes: 3$' -- "$ferrox" voxelize --exclude-color FF0000 "$work/wall.png" --exclude-alpha
expect "voxelize says a failure once"       0 '^1$' -- bash -c '"$0" voxelize "$1" 2>&1 | grep -c .' "$ferrox" "$work/fake.png"
python3 - "$work/cut.png" "$work/wall.png" <<'PY'
import sys
data = open(sys.argv[2], "rb").read()
open(sys.argv[1], "wb").write(data[:len(data) - 20])
PY
expect "voxelize names the damage in words" 1 'the PNG is damaged: [a-z ]+' -- "$ferrox" voxelize "$work/cut.png"
# One column past 1024 x 1024 opaque pixels: over the cube limit, refused before building.
python3 - "$work/huge.png" <<'PY'
import struct, sys, zlib
width, height = 1025, 1024
raw = (b"\x00" + b"\xff" * (width * 4)) * height
chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
open(sys.argv[1], "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
PY
expect "voxelize refuses too many cubes"    1 'would make 1049600 cubes, more than the 1048576 a wall may have' -- "$ferrox" voxelize "$work/huge.png"
expect "voxelize bad image prints nothing"  0 '^$' -- bash -c '"$0" voxelize "$1" 2>/dev/null; true' "$ferrox" "$work/missing.png"

# ---- ferrox events ----------------------------------------------------------------------
events_dir="$work/events"
mkdir -p "$events_dir"
expect "events without files says so"       0 'no analytics events are recorded' -- "$ferrox" --data-dir "$events_dir" events
expect "events refuses an unknown option"   2 'bogus' -- "$ferrox" --data-dir "$events_dir" events --bogus
expect "--mobile is reported by info"       0 '^Platform: +Linux \(mobile\)' -- "$ferrox" --mobile info
mkdir -p "$work/phone"
printf '%s' '{"version":1,"values":{"application.mobile_platform":{"type":"int","value":1}}}' >"$work/phone/settings.json"
expect "so is the mobile setting"           0 '^Platform: +Linux \(mobile\)' -- "$ferrox" --data-dir "$work/phone" info
printf '%s\n' '{"time":"2026-12-30T05:17:05.100Z","event":"ads","parameters":{"ad_type":"rewarded","count":2}}' \
    '{"time":"2026-12-30T05:17:05.300Z","event":"level_failed","parameters":{"level_id":"Level 3","level_number":"3"}}' \
    >"$events_dir/corvane_events.jsonl"
printf '%s\n' '{"time":"2026-12-30T05:17:05.200Z","event":"ads","parameters":{"ad_type":"rewarded","count":2}}' \
    >"$events_dir/tallymark_events.jsonl"
events_of() { "$ferrox" --data-dir "$events_dir" events 2>/dev/null; }
expect "events are shown readably"          0 '^2026-12-30 05:17:05.100  corvane    ads  ad_type=rewarded count=2$' -- events_of
expect "events of both files in time order" 0 '^ads,ads,level_failed,$' -- bash -c '"$0" --data-dir "$1" events | awk "{printf \"%s,\", \$4}"' "$ferrox" "$events_dir"
expect "texts with spaces are quoted"       0 'level_id="Level 3"' -- events_of
printf '%s\n' 'not an event{' '{"time":"2026-12-30T05:17:06.000Z","event":"after","parameters":{}}' 'also damaged' \
    >>"$events_dir/corvane_events.jsonl"
expect "a damaged line is printed in place" 1 '^not an event\{$' -- "$ferrox" --data-dir "$events_dir" events
expect "nothing after it is lost"           1 'corvane    after$' -- "$ferrox" --data-dir "$events_dir" events
expect "the damage is named once"           0 '^1$' -- bash -c '"$0" --data-dir "$1" events 2>&1 >/dev/null | grep -c "2 line(s) of .* are not events (the first is line 3)"' "$ferrox" "$events_dir"
follow_dir="$work/follow"
mkdir -p "$follow_dir"
"$ferrox" --data-dir "$follow_dir" events --follow >"$work/follow.out" 2>/dev/null &
follow_pid=$!
printf '%s\n' '{"time":"2026-12-30T05:18:00.000Z","event":"late_event","parameters":{}}' >>"$follow_dir/tallymark_events.jsonl"
# Up to five seconds for the follower to see it: it looks five times a second.
for _ in $(seq 50); do grep -q late_event "$work/follow.out" && break; sleep 0.1; done
kill "$follow_pid" 2>/dev/null; wait "$follow_pid" 2>/dev/null
grep -q 'tallymark  late_event' "$work/follow.out" && passes=$((passes + 1)) || { failures=$((failures + 1)); echo "FAIL: events --follow did not show a new event"; }

# ---- the list of levels ------------------------------------------------------------------
# A designer's list naming a level file that is not there stops the game before it starts,
# with one line naming the list and the entry.
cp -r "$(dirname "$0")/../../assets" "$work/assets"
printf '%s' '{"levels": ["levels/heart", "levels/cat"]}' >"$work/assets/GameStart/LevelsController.json"
expect "a list naming no file stops autoplay" 1 'LevelsController.json: levels\[1\] "levels/cat": there is no level file' -- \
    env FERROX_ASSETS_DIR="$work/assets" "$ferrox" --data-dir "$work/list" autoplay --levels 1
expect "a list naming no file stops view"     1 'LevelsController.json: levels\[1\] "levels/cat"' -- \
    env FERROX_ASSETS_DIR="$work/assets" "$ferrox" --data-dir "$work/list" view Heart --frames 1

# ---- ferrox level check -----------------------------------------------------------------
expect "check passes a shipped level"       0 '1 checked: 0 with errors' -- "$ferrox" level check "$(dirname "$0")/../../assets/levels/heart.json"
cp "$(dirname "$0")/../../assets/GameStart/LevelsController.json" "$work/assets/GameStart/LevelsController.json"
sed 's/"x": -12.5,/"x": 0,/' "$(dirname "$0")/../../assets/levels/heart.json" >"$work/assets/levels/badheart.json"
expect "check finds a hole under the wall"  1 'badheart.json: error: holes\[0\] at x = 0 lies under the wall' -- \
    env FERROX_ASSETS_DIR="$work/assets" "$ferrox" level check "$work/assets/levels/badheart.json"
expect "check finds a clash of names"       1 'the name "Heart" is already the name of "levels/heart"' -- \
    env FERROX_ASSETS_DIR="$work/assets" "$ferrox" level check "$work/assets/levels/badheart.json"
python3 - "$work/assets" "$(dirname "$0")/../../tools" <<'PY'
import sys
from pathlib import Path
sys.path.insert(0, sys.argv[2])
from png_writer import write_png
# A red block on a half-transparent white background that the alpha rule keeps.
img = [[(200, 40, 40, 255) if 2 <= x < 6 and y >= 4 else (255, 255, 255, 40) for x in range(8)] for y in range(8)]
write_png(Path(sys.argv[1]) / "levels/faint.png", img)
(Path(sys.argv[1]) / "levels/faint.json").write_text(
    '{"name": "Faint", "wall": {"image": "levels/faint", "excludeAlpha": true, "alphaThreshold": 20},'
    ' "holes": [{"position": {"x": 8}, "size": {"x": 4, "z": 6}}]}')
PY
expect "check warns of half-clear pixels"   0 'faint.json: warning: .*48 pixels of levels/faint.png are semi-transparent' -- \
    env FERROX_ASSETS_DIR="$work/assets" "$ferrox" level check "$work/assets/levels/faint.json"
# The robot's holes lay under the weapon panel before the camera framed the play into the
# part of the window the interface leaves free; the check boots it in three window shapes.
expect "check finds the robot clear of the panel" 0 'robot.json: fine' -- \
    "$ferrox" level check "$(dirname "$0")/../../assets/levels/robot.json"
expect "check of a file that is not there"  1 'nothere.json: error: the file cannot be read' -- "$ferrox" level check "$work/nothere.json"
expect "check wants a file"                 2 'FILE' -- "$ferrox" level check

# ---- ferrox view: options in the wrong place ---------------------------------------------
expect "--screen off the screens is refused"  2 '\-\-screen applies to the screens only' -- "$ferrox" view Castle --screen win
expect "--mecha on the screens is refused"    2 'apply to a level.s firing range' -- "$ferrox" view Screens --screen main --mecha large
expect "--progress off the screens is refused" 2 '\-\-progress applies to the screens only' -- "$ferrox" view Castle --progress 50

echo "cli: $passes passed, $failures failed"
[ $failures -eq 0 ]
