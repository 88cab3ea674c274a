#!/usr/bin/env bash
# A new player's first five levels, played by the bot through the screens: it buys at least
# one upgrade in the main menu and takes at least one reward on a result screen; the save
# holds the level, money, mecha and upgrade levels the run reports; and a relaunch on the
# same data folder goes on from the next level with what was bought.
# Usage: journey_tests.sh PATH_TO_FERROX [SEED]
set -u
ferrox=$1
seed=${2:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { failures=$((failures + 1)); echo "FAIL: $*"; }

"$ferrox" autoplay --levels 5 --seed "$seed" --speed max --data-dir "$work/data" >"$work/first.out" 2>"$work/first.err" ||
    fail "autoplay exited with $? ($(tail -n 3 "$work/first.err"))"
state=$("$ferrox" --data-dir "$work/data" save show 2>/dev/null)
python3 - "$work/first.out" "$state" <<'PY' || fail "the first run: $(cat "$work/first.out")"
import json, sys
lines = [json.loads(line) for line in open(sys.argv[1])]
levels = [line for line in lines if "level" in line]
summary = lines[-1]
assert len(levels) == 5 and summary.get("summary"), lines
assert any(level["bought"] for level in levels), "nothing was bought"
assert any(level["rewards"] for level in levels), "no reward was taken"
state = json.loads(sys.argv[2])
mechas = ["Small", "Medium", "Large"]
weapons = ["Minigun", "Cannon", "Rocket"]
saved = {mechas[m["key"]]: {weapons[w["key"]]: w["value"] for w in m["value"]["values"]}
         for m in state["upgradeDb"]["allUpgrades"]["values"]}
assert state["levelsDb"]["currentLevel"] == summary["currentLevel"], (state["levelsDb"], summary)
assert state["playerDb"]["moneyAmount"]["value"] == summary["money"], (state["playerDb"]["moneyAmount"], summary)
assert mechas[state["playerDb"]["currentMechaType"]] == summary["mecha"], (state["playerDb"], summary)
assert saved == summary["upgrades"], (saved, summary["upgrades"])
assert summary["currentLevel"] == summary["wins"], summary
PY

# The next launch goes on from where the first left off.
"$ferrox" autoplay --levels 1 --seed "$seed" --speed max --data-dir "$work/data" >"$work/again.out" 2>"$work/again.err" ||
    fail "the relaunch exited with $? ($(tail -n 3 "$work/again.err"))"
python3 - "$work/first.out" "$work/again.out" <<'PY' || fail "the relaunch: $(cat "$work/again.out")"
import json, sys
first = [json.loads(line) for line in open(sys.argv[1])][-1]
again = [json.loads(line) for line in open(sys.argv[2])]
assert again[0]["level"] == first["currentLevel"], (again[0], first)
# What was bought stays bought: no weapon of any mecha is lower than at the first run's end.
for mecha, levels in first["upgrades"].items():
    for weapon, level in levels.items():
        assert again[-1]["upgrades"][mecha][weapon] >= level, (mecha, weapon, again[-1], first)
PY

if [ "$failures" -gt 0 ]; then
    echo "$failures journey check(s) failed"
    exit 1
fi
echo "journey: all checks passed"
