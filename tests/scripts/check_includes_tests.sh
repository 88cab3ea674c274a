#!/usr/bin/env bash
# The include check on small trees of its own: each fault it must find, and a clean tree.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check_includes"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# tree NAME FILE=CONTENT...: a src/ tree under $work/NAME with one line per file.
tree() {
    local root="$work/$1"; shift
    for entry in "$@"; do
        mkdir -p "$root/$(dirname "${entry%%=*}")"
        printf '%s\n' "${entry#*=}" >"$root/${entry%%=*}"
    done
    echo "$root"
}

# expect NAME STATUS PATTERN ROOT: the check over ROOT exits STATUS and prints PATTERN.
expect() {
    local output status
    output=$("$check" "$4" 2>&1); status=$?
    if [ "$status" -ne "$2" ] || ! grep -q -- "$3" <<<"$output"; then
        echo "FAIL $1: exit $status, expected $2 and /$3/; it printed:"; echo "$output"
        failures=$((failures + 1))
    else
        echo "ok   $1"
    fi
}

expect "a clean tree passes" 0 "points down" "$(tree clean \
    'app/Main.cpp=#include "flow/Boot.h"' 'flow/Boot.h=#include "ui/Screen.h"' \
    'ui/Screen.h=#include "combat/Gun.h"' 'combat/Gun.h=#include "widgets/Button.h"' \
    'widgets/Button.h=#include "core/Callback.h"' 'data/Record.h=#include "core/Callback.h"' \
    'framework/Pool.h=#include "data/Record.h"' 'platform/physics/bullet/Body.cpp=#include <btBulletDynamicsCommon.h>')"
expect "a basic including a game folder" 1 "'core' includes \"flow/Level.h\" from a higher floor" "$(tree up \
    'core/Registry.cpp=#include "flow/Level.h"' 'flow/Level.h=')"
expect "data including framework" 1 "src/data/Db.h:1: 'data' includes" "$(tree middle \
    'data/Db.h=#include "framework/Pool.h"' 'framework/Pool.h=')"
expect "two game folders in a loop" 1 "in a loop: progression -> ui" "$(tree loop \
    'ui/Screen.h=#include "progression/Panel.h"' 'progression/Panel.h=#include "ui/Screen.h"')"
expect "a three-folder loop" 1 "in a loop" "$(tree loop3 \
    'combat/A.h=#include "destruction/B.h"' 'destruction/B.h=#include "tools/C.h"' 'tools/C.h=#include "combat/A.h"')"
expect "Bullet outside its corner" 1 "<btBulletCollisionCommon.h> may be included only under src/platform/physics/bullet" \
    "$(tree bullet 'platform/physics/Box.cpp=#include <btBulletCollisionCommon.h>')"
expect "SDL in the game" 1 "<SDL.h> may be included only" "$(tree sdl 'combat/Gun.cpp=#include <SDL.h>')"
expect "a folder on no floor" 1 "is on no floor" "$(tree stray 'extras/Thing.h=')"

[ "$failures" -eq 0 ] || exit 1
