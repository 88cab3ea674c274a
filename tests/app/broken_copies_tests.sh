#!/usr/bin/env bash
# Every file the game reads, broken in the ways a bad edit, a cut-off copy or a hostile
# download breaks it, and what a player or a script then sees from `ferrox autoplay`: no
# crash, no hang, one message naming the file (not a flood of them), the exit code the
# game owes for that file, and a damaged save kept rather than written over.
#
# Each case is a line of the table below: the file's kind, a name, the exit code expected,
# whether the game must say something naming the file ("said"; "-" where the change leaves
# a file the game reads as written, an optional member left out or a harmless value), and
# the change made to a copy of the shipped file (or, for the save, to a save a real run
# wrote). The changes:
#   cut                 the first half of the file's bytes
#   text TEXT           the whole file replaced (for the save: not encoded)
#   set PATH JSON       one member set to the JSON text (which may be 1e999, as no JSON
#                       writer would put it); PATH is dot-separated, numbers index lists
#   drop PATH           one member removed
#   encode JSON         the save holding the JSON text, encoded as the game encodes it
#   png WIDTH HEIGHT    a PNG whose header claims that size, with one row of pixels
# Exit codes: 0 where the game goes on without the file (defaults, a skipped level, no
# ads), 1 where no level can be played without it.
# Usage: broken_copies_tests.sh PATH_TO_FERROX
set -u
ferrox=$1
shipped=$(cd "$(dirname "$0")/../../assets" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { failures=$((failures + 1)); echo "FAIL: $*"; }

# kind        case                 exit  said  change
table=$(cat <<'TABLE'
level         truncated            0     said  cut
level         not-an-object        0     said  text []
level         wall-is-text         0     said  set wall "x"
level         no-wall              0     said  drop wall
level         health-1e999         0     said  set defaultCubeHealth 1e999
level         health-2^32+1        0     said  set defaultCubeHealth 4294967297
level         hole-size-negative   0     said  set holes.0.size.x -5
level         cube-cost-negative   0     said  set cubeCost -5
level         no-holes             0     -     set holes []
level         image-climbs-out     0     said  set wall.image "../../../../etc/hostname"
level         image-absolute       0     said  set wall.image "/etc/hostname"
picture       truncated            0     said  cut
picture       not-a-png            0     said  text []
picture       empty                0     said  text
picture       size-2^31-1          0     said  png 2147483647 2147483647
picture       size-65535           0     said  png 65535 65535
picture       size-0               0     said  png 0 16
levels        truncated            1     said  cut
levels        not-an-object        1     said  text []
levels        list-is-text         1     said  set levels "x"
levels        no-list              1     said  drop levels
levels        name-is-number       1     said  set levels.0 5
levels        empty-list           1     said  set levels []
levels        name-climbs-out      1     said  set levels ["../../../../etc/hostname"]
levels        name-absolute        1     said  set levels ["/etc/hostname"]
mecha         truncated            1     said  cut
mecha         not-an-object        1     said  text []
mecha         bullet-unknown       1     said  set bulletType "x"
mecha         no-bullet            0     -     drop bulletType
mecha         interval-1e999       1     said  set timeBetweenShoot 1e999
mecha         interval-2^32+1      1     said  set timeBetweenShoot 4294967297
mecha         interval-negative    1     said  set timeBetweenShoot -5
mecha         sleeve-force-negative 0    -     set sleeveForce -5
bullet        truncated            1     said  cut
bullet        not-an-object        1     said  text []
bullet        speed-is-text        1     said  set speed "x"
bullet        no-speed             1     said  drop speed
bullet        speed-1e999          1     said  set speed 1e999
bullet        speed-2^32+1         0     -     set speed 4294967297
bullet        speed-negative       1     said  set speed -5
bullet        life-negative        1     said  set lifeTime -5
upgrades      truncated            0     said  cut
upgrades      not-an-object        0     said  text []
upgrades      weapons-are-text     0     said  set upgradesData "x"
upgrades      no-weapons           0     said  drop upgradesData
upgrades      price-1e999          0     said  set mechaPurchaseData.Small.price 1e999
upgrades      price-2^32+1         0     said  set mechaPurchaseData.Small.price 4294967297
upgrades      price-negative       0     said  set upgradesData.Small.Minigun.levels.1.price -5
upgrades      ammo-negative        0     said  set upgradesData.Small.Minigun.levels.0.ammoAmount -5
upgrades      no-levels            0     said  set upgradesData.Small.Minigun.levels []
upgrades      icon-climbs-out      0     said  set upgradesData.Small.Minigun.icon "../../../../etc/hostname"
upgrades      icon-absolute        0     said  set upgradesData.Small.Minigun.icon "/etc/hostname"
buttons       truncated            0     said  cut
buttons       not-an-object        0     said  text []
buttons       chance-is-text       0     said  set rewardIndexChances.0.chance "x"
buttons       no-rewards           0     said  drop availableRewardedTypes
buttons       delay-1e999          0     said  set noThanksAppearanceDelay 1e999
buttons       delay-2^32+1         0     said  set noThanksAppearanceDelay 4294967297
buttons       delay-negative       0     said  set noThanksAppearanceDelay -5
buttons       empty-chances        0     -     set rewardIndexChances []
buttons       empty-kinds          0     said  set availableRewardedTypes.WinResult.Simple []
screens       truncated            1     said  cut
screens       not-an-object        1     said  text []
screens       list-is-text         1     said  set screensTemplates "x"
screens       no-list              1     said  drop screensTemplates
screens       empty-list           1     said  set screensTemplates []
screens       no-lose-screen       1     said  drop screensTemplates.3
screens       game-shows-the-menu  1     said  set screensTemplates.1.template "MainMenuScreen"
screens       template-climbs-out  1     said  set screensTemplates.0.template "../../../../etc/hostname"
panel         truncated            0     said  cut
panel         not-an-object        0     said  text []
panel         icons-are-text       0     said  set icons "x"
panel         no-icons             0     -     drop icons
panel         empty-faces          0     -     set faces {}
panel         icon-climbs-out      0     said  set icons.Minigun "../../../../etc/hostname"
panel         icon-absolute        0     said  set icons.Minigun "/etc/hostname"
pool          truncated            1     said  cut
pool          not-an-object        1     said  text []
pool          list-is-text         1     said  set list "x"
pool          no-list              1     said  drop list
pool          empty-list           1     said  set list []
pool          start-1e999          1     said  set list.0.startNumber 1e999
pool          start-2^32+1         1     said  set list.0.startNumber 4294967297
pool          start-negative       0     said  set list.0.startNumber -5
pool          template-climbs-out  1     said  set list.0.template "../../../../etc/hostname"
ads           truncated            0     said  cut
ads           not-an-object        0     said  text []
ads           rate-is-text         0     said  set bannerRefreshRate "x"
ads           no-sdk               0     -     drop lumarineData
ads           rate-1e999           0     said  set bannerRefreshRate 1e999
ads           rate-2^32+1          0     -     set bannerRefreshRate 4294967297
ads           rate-negative        0     said  set invokeRepeatingInterstitialRate -5
notifications truncated            0     said  cut
notifications not-an-object        0     said  text []
notifications time-is-text         0     said  set mobileNotificationsDatas.0.MinTime "x"
notifications no-list              0     -     drop mobileNotificationsDatas
notifications time-1e999           0     said  set mobileNotificationsDatas.0.MinTime 1e999
notifications time-2^32+1          0     said  set mobileNotificationsDatas.0.MaxTime 4294967297
notifications time-negative        0     said  set mobileNotificationsDatas.0.MinTime -5
notifications empty-list           0     -     set mobileNotificationsDatas []
save          truncated            0     said  cut
save          not-hex              0     said  text {"levelsDb":{}}
save          not-an-object        0     said  encode []
save          level-is-text        0     said  set levelsDb.currentLevel "x"
save          no-levels-record     0     -     drop levelsDb
save          money-1e999          0     said  set playerDb.moneyAmount.value 1e999
save          money-2^32+1         0     said  set playerDb.moneyAmount.value 4294967297
save          money-negative       0     said  set playerDb.moneyAmount.value -5
save          level-negative       0     said  set levelsDb.currentLevel -5
save          no-upgrades          0     -     set upgradeDb.allUpgrades.values []
save          skin-climbs-out      0     -     set playerDb.currentWeaponSkinId "../../../../etc/hostname"
TABLE
)

# The file each kind is, below the assets folder (the save: in the data folder), and the
# name its messages must give. Mechas/PlayerTemplates.json is not among them: the game does
# not read it (the mecha templates' names are built in).
declare -A file_of=(
    [level]=levels/heart.json [picture]=levels/heart.png [levels]=GameStart/LevelsController.json
    [mecha]=Mechas/MechaSmallMinigun.json [bullet]=Bullets/MinigunBullet01.json
    [upgrades]=Progression/UpgradesConfig.json [buttons]=Progression/ButtonsResultConfig.json
    [screens]=ui/ScreensConfig.json
    [panel]=ui/WeaponPanel.json [pool]=ObjectPooler/PooledObjectsInfoAsset.json
    [ads]=Services/Advertisement.json [notifications]=Services/MobileNotifications.json
    [save]=veltraconfig.slsy)
name_in_message() {  # the file's name without folder or extension (the readers leave the extension off)
    local name=${file_of[$1]##*/}
    [ "$1" = save ] && echo "$name" || echo "${name%.*}"
}

# ---- A save worth keeping: what one level on the shipped assets leaves -------------------
"$ferrox" autoplay --levels 1 --seed 1 --data-dir "$work/seed" >/dev/null 2>"$work/seed.err" ||
    { echo "FAIL: the shipped assets do not play ($(tail -n 3 "$work/seed.err"))"; exit 1; }
if grep -v 'mobile platform' "$work/seed.err" | grep -q '^\(Error\|Warning\):'; then
    echo "FAIL: the shipped assets are not read without a complaint:"
    grep '^\(Error\|Warning\):' "$work/seed.err" | sed 's/^/    /'
    exit 1
fi
"$ferrox" save decode "$work/seed/veltraconfig.slsy" >"$work/seed.json" 2>/dev/null ||
    { echo "FAIL: the save a run wrote does not decode"; exit 1; }

# ---- The broken copies: links to the shipped files, the one file changed -----------------
while read -r kind case code said change; do
    [ -n "$kind" ] && [ "${kind#\#}" = "$kind" ] || continue
    printf '%s\t%s\t%s\t%s\n' "$kind/$case" "${file_of[$kind]}" "$kind" "$change"
done <<<"$table" >"$work/cases.tsv"
python3 - "$shipped" "$work" "$work/seed/veltraconfig.slsy" "$work/seed.json" "$work/cases.tsv" <<'PY' ||
import json, os, struct, sys, zlib

shipped, work, seed_save, seed_json, cases_path = sys.argv[1:]
seed = open(seed_json, encoding="utf-8").read()
PLACEHOLDER = "\u0001value\u0001"


def linked_copy(root, relative):
    """The shipped assets as links, with the folders on the way to `relative` made real."""
    os.makedirs(root)
    real, source = root, shipped
    for part in relative.split("/")[:-1] + [None]:
        for entry in os.listdir(source):
            if entry != part:
                os.symlink(os.path.join(source, entry), os.path.join(real, entry))
        if part is None:
            break
        real, source = os.path.join(real, part), os.path.join(source, part)
        os.makedirs(real)
    return os.path.join(root, relative)


def changed_json(text, op, path, value):
    document = json.loads(text)
    keys = [int(key) if key.isdigit() else key for key in path.split(".")]
    holder = document
    for key in keys[:-1]:
        holder = holder[key]
    if op == "drop":
        del holder[keys[-1]]
        return json.dumps(document, ensure_ascii=False)
    holder[keys[-1]] = PLACEHOLDER
    return json.dumps(document, ensure_ascii=False).replace(json.dumps(PLACEHOLDER), value)


def png(width, height):
    chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    row = b"\x00" + b"\xff" * 4 * min(width, 64)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(row)) + chunk(b"IEND", b""))


def encoded(text):
    return text.encode("utf-16-le").hex().upper().encode()


for line in open(cases_path, encoding="utf-8"):
    name, relative, kind, change = line.rstrip("\n").split("\t")
    op, _, rest = change.partition(" ")
    folder = os.path.join(work, "cases", name.replace("/", "-"))
    if kind == "save":
        os.makedirs(os.path.join(folder, "data"))
        target, original = os.path.join(folder, "data", relative), open(seed_save, "rb").read()
        source_text = seed
    else:
        target = linked_copy(os.path.join(folder, "assets"), relative)
        original = open(os.path.realpath(target), "rb").read()
        source_text = original.decode("utf-8", "replace")
        os.unlink(target)
    if op == "cut":
        data = original[: len(original) // 2]
    elif op == "text":
        data = rest.encode()
    elif op == "encode":
        data = encoded(rest)
    elif op in ("set", "drop"):
        path, _, value = rest.partition(" ")
        text = changed_json(source_text, op, path, value)
        data = encoded(text) if kind == "save" else text.encode()
    elif op == "png":
        data = png(*(int(number) for number in rest.split()))
    else:
        sys.exit(f"{name}: no change called {op!r}")
    open(target, "wb").write(data)
    if kind == "save":
        open(os.path.join(folder, "seeded"), "wb").write(data)
PY
    { echo "FAIL: the copies could not be made"; exit 1; }

# ---- The runs, four at a time -------------------------------------------------------------
# Whether a process here can be traced: then the runs that name a file outside the assets
# show that the game never opens it.
can_trace=0
command -v strace >/dev/null && strace -f -qq -e trace=openat -o /dev/null true 2>/dev/null && can_trace=1

play() {  # play CASE_FOLDER CHANGE
    local folder=$1 change=$2 assets="$shipped" tracer=()
    [ -d "$folder/assets" ] && assets="$folder/assets"
    if [ $can_trace = 1 ] && [[ $change == *etc/hostname* ]]; then
        # The leak check cannot run under a tracer.
        tracer=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
            strace -f -qq -e trace=open,openat,openat2 -o "$folder/opened")
    fi
    timeout 120 "${tracer[@]}" "$ferrox" --assets-dir "$assets" --data-dir "$folder/data" \
        autoplay --levels 1 --seed 1 >"$folder/out" 2>"$folder/err"
    echo $? >"$folder/code"
}

started=$SECONDS
while IFS=$'\t' read -r name _ _ change; do
    while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n; done
    play "$work/cases/${name/\//-}" "$change" &
done <"$work/cases.tsv"
wait

# ---- The table ----------------------------------------------------------------------------
printf '%-37s %-4s %-4s %s\n' "kind/case" "want" "got" "first line naming the file"
while read -r kind case code said change; do
    [ -n "$kind" ] && [ "${kind#\#}" = "$kind" ] || continue
    name="$kind/$case"
    folder="$work/cases/$kind-$case"
    got=$(cat "$folder/code")
    named=$(name_in_message "$kind")
    message=$(grep '^\(Error\|Warning\):' "$folder/err" | grep -F -m 1 "$named")
    [ "$said" = said ] || message="(read as written) ${message}"
    printf '%-37s %-4s %-4s %s\n' "$name" "$code" "$got" "${message:0:160}"

    case $got in
        0 | 1) ;;
        124) fail "$name: the run did not end within 120 s" ;;
        *) fail "$name: exit code $got, a crash or a refusal of the arguments" ;;
    esac
    [ "$got" = "$code" ] || fail "$name: exit code $got, expected $code"
    # A sanitizer stops the game with exit code 1 too: its report is what tells it apart.
    if grep -q 'Sanitizer\|runtime error:' "$folder/err"; then
        fail "$name: the sanitizers found a fault:"
        grep -m 5 'Sanitizer\|runtime error:\|#[0-4] ' "$folder/err" | sed 's/^/    /'
    fi
    if [ "$said" = said ] && ! grep '^\(Error\|Warning\):' "$folder/err" | grep -qF "$named"; then
        fail "$name: no message names $named: $(head -c 600 "$folder/err")"
    fi
    flood=$(sort "$folder/err" | uniq -c | sort -rn | awk '$1 > 3 {print; exit}')
    [ -z "$flood" ] || fail "$name: a line is said again and again: $flood"
    if [ -f "$folder/opened" ] && grep -q '"/etc/hostname"' "$folder/opened"; then
        fail "$name: the game opened /etc/hostname: $(grep -m 1 '"/etc/hostname"' "$folder/opened")"
    fi
    [ "$kind" = save ] || continue
    if [ "$said" = said ]; then
        # A save the game could not use as it was is still there byte for byte: untouched,
        # or set aside (veltraconfig.slsy.corrupt-...) before anything was written over it.
        seeded=$(sha256sum <"$folder/seeded")
        kept=0
        for file in "$folder/data"/veltraconfig.slsy*; do
            [ -f "$file" ] && [ "$(sha256sum <"$file")" = "$seeded" ] && kept=1
        done
        [ $kept = 1 ] || fail "$name: the seeded save was written over: $(ls "$folder/data" | tr '\n' ' ')"
    else
        # A save read as written goes on from what it held.
        "$ferrox" --data-dir "$folder/data" save show 2>/dev/null | python3 -c '
import json, sys
seed, now = json.load(open(sys.argv[1])), json.load(sys.stdin)
assert now["playerDb"]["moneyAmount"]["value"] >= seed["playerDb"]["moneyAmount"]["value"]
' "$work/seed.json" || fail "$name: the money the save held is lost"
    fi
done <<<"$table"
echo "$(wc -l <"$work/cases.tsv") cases in $((SECONDS - started)) s"

if [ "$failures" -gt 0 ]; then
    echo "$failures broken-copy check(s) failed"
    exit 1
fi
echo "broken copies: all checks passed"
