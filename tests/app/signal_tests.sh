#!/usr/bin/env bash
# A terminate signal closes the game as the window's close does: SIGTERM, SIGINT and SIGHUP,
# each sent at twenty random moments of an `autoplay` run (booting, mid-level, at a level's
# end; every other time twice, as an impatient user does), end it with exit code 0, and the
# save decodes and holds every level the run had printed before the signal. Then one `play`
# run on a virtual display, when there is one, ended by SIGTERM.
# Usage: signal_tests.sh PATH_TO_FERROX
set -u
ferrox=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { failures=$((failures + 1)); echo "FAIL: $*"; }
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
trials=20
# A few at a time: each run keeps one core busy, and the machine is shared.
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4
[ "$jobs" -lt 2 ] && jobs=2

# caught PID: whether the process has its handlers for SIGHUP, SIGINT and SIGTERM (bits 1, 2, 15).
caught() {
    local mask
    mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
    [ -n "$mask" ] && [ $((0x$mask & 0x4003)) = $((0x4003)) ]
}

# trial SIGNAL N: one run, signalled after a random wait; its findings go to $work/SIGNAL-N.result.
trial() {
    local signal=$1 n=$2 name="$work/$1-$2"
    "$ferrox" autoplay --levels 50 --seed "$n" --data-dir "$name" >"$name.out" 2>"$name.err" &
    local pid=$!
    # A signal before main has run, while the loader still maps the libraries, is the
    # system's; the run begins once the process catches the three (its SigCgt mask).
    for _ in $(seq 1 200); do caught "$pid" && break; sleep 0.01; done
    # 0.01 to 2.5 s: the boot, the first level, and the end of the first level or two.
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.01 + (r % 2490) / 1000 }')"
    # The lines printed before the signal, and so before the save that the signal brings.
    grep '^{"level":' "$name.out" >"$name.before"
    kill -s "$signal" "$pid"
    [ $((n % 2)) = 1 ] && kill -s "$signal" "$pid" 2>/dev/null
    # A run that ignores the signal is a failure (exit 137), not a hang of the whole script.
    for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -s KILL "$pid" 2>/dev/null
    wait "$pid"
    local code=$?
    if [ "$code" != 0 ]; then
        echo "exit code $code ($(tail -n 2 "$name.err" | tr '\n' ' '))" >"$name.result"
        return
    fi
    # No save yet is right for a signal during the boot, before anything was earned.
    if [ ! -f "$name/veltraconfig.slsy" ]; then
        [ -s "$name.before" ] && echo "no save, after $(wc -l <"$name.before") level lines" >"$name.result"
        return
    fi
    if ! "$ferrox" --data-dir "$name" save show >"$name.save" 2>"$name.save.err"; then
        echo "the save does not decode ($(head -c 200 "$name.save.err"))" >"$name.result"
        return
    fi
    python3 - "$name.before" "$name.save" "$name.out" >"$name.result" 2>&1 <<'PY'
import json, sys
before = [json.loads(line) for line in open(sys.argv[1])]
state = json.load(open(sys.argv[2]))
summary = [json.loads(line) for line in open(sys.argv[3]) if line.startswith('{"summary"')]
held = state["levelsDb"]["currentLevel"]
if before:
    last = before[-1]
    reached = last["level"] + (1 if last["result"] == "win" else 0)
    if held < reached:
        print(f"the save holds level {held}, the printed lines reached {reached}")
if len(summary) != 1:
    print(f"{len(summary)} summary lines")
elif summary[0]["currentLevel"] != held or summary[0]["money"] != state["playerDb"]["moneyAmount"]["value"]:
    print(f"the summary {summary[0]} is not what the save holds")
PY
}

running=0
for signal in TERM INT HUP; do
    for n in $(seq 1 "$trials"); do
        trial "$signal" "$n" &
        running=$((running + 1))
        if [ "$running" -ge "$jobs" ]; then
            wait -n
            running=$((running - 1))
        fi
    done
done
wait

for signal in TERM INT HUP; do
    for n in $(seq 1 "$trials"); do
        result="$work/$signal-$n.result"
        [ -s "$result" ] && fail "SIG$signal, trial $n: $(cat "$result")"
    done
done
grep -l 'SIG' "$work"/*.err >/dev/null 2>&1 || fail "no run said which signal ended it"

# The game in a window on a virtual display, played by the bot and ended by SIGTERM: it
# exits 0 and leaves a save that decodes.
if command -v xvfb-run >/dev/null 2>&1; then
    timeout -s KILL 60 xvfb-run -a -s "-screen 0 1280x720x24" bash -c \
        '"$1" play --bot --data-dir "$2" >/dev/null 2>"$2.err" & echo $! >"$2.pid"; wait $!; echo $? >"$2.code"' \
        _ "$ferrox" "$work/window" &
    wrapper=$!
    for _ in $(seq 1 400); do [ -s "$work/window.pid" ] && break; sleep 0.05; done
    sleep 4
    [ -s "$work/window.pid" ] && kill -s TERM "$(cat "$work/window.pid")"
    wait "$wrapper"
    [ "$(cat "$work/window.code" 2>/dev/null)" = 0 ] ||
        fail "play ended by SIGTERM exited with $(cat "$work/window.code" 2>/dev/null) ($(tail -n 2 "$work/window.err"))"
    "$ferrox" --data-dir "$work/window" save show >/dev/null 2>&1 || fail "play ended by SIGTERM left no save that decodes"
else
    echo "signals: the play run is left out, xvfb-run is not installed (scripts/setup installs xvfb and xauth)"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures signal check(s) failed"
    exit 1
fi
echo "signals: all checks passed"
