#!/usr/bin/env bash
# Checks the two programs from outside. Usage: programs.sh BUILD_FOLDER
set -uo pipefail
build=$(realpath "$1")
work=$(mktemp -d "$build/programs.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
status=0

fail() {
    echo "FAILED: $*"
    status=1
}

# The programs find their assets beside themselves, so these copies can be given broken ones.
ln "$build/driftwood" "$build/driftwood-drive" .
cp -rL "$build/assets" assets

stored() {
    find data -type f -printf '%p %T@ ' -exec md5sum {} \; | sort
}

# refuses WORDS COMMAND...: one line that holds the words, a failing exit, and the data folder as it was.
refuses() {
    local words=$1 before said code
    shift
    before=$(stored)
    said=$(timeout 60 "$@" 2>&1 </dev/null)
    code=$?
    [[ $code == 1 && $said == *"$words"* && $said != *$'\n'* ]] || fail "$* ($words): exit $code, said: $said"
    [[ $(stored) == "$before" ]] || fail "$* ($words) changed a stored file"
}

both_refuse() {
    refuses "$1" ./driftwood "${@:2}"
    refuses "$1" ./driftwood-drive "${@:2}"
}

# play FOLDER SEED: a level whose deal depends on the seed.
play() {
    printf '%s\n' 'step 200' 'tap 270 480' 'step 10' "shot $1.png" look |
        ./driftwood-drive --data-dir "$1" --seed "$2" --test-level level.json >"$1.answers" 2>"$1.log"
}

tiles=$(printf '{"_elementType": 0, "_position": {"x": %d, "y": 0, "z": %d}, "_size": {"x": 2, "y": 2},
    "_intProperties": [{"_name": "TileType", "_value": -1}], "_boolProperties": []},' 0 0 2 0 4 0 0 1 2 1 4 1 0 2 2 2 4 2)
echo '{"_numberOfTileTypes": 3, "_levelGoal": 0, "_levelDifficulty": 0, "_starsScoreRequirement": [100],
    "_elements": ['"${tiles%,}]}" >level.json
play data 7 && play again 7 && play other 8 || fail "the driver did not play: $(cat ./*.log)"
cmp -s data.png again.png && cmp -s data.answers again.answers || fail "one seed gave two games"
cmp -s data.png other.png && fail "two seeds gave one game"

answers=$(printf '%s\n' fly 'step -1' 'tap 1' 'look up' 'resize 0 0' 'online maybe' 'shot no/such.png' 'step 1' quit look |
    ./driftwood-drive --data-dir again | cut -c1-10 | uniq -c | xargs)
[[ $answers == '7 {ok:fals 2 {ok:true' ]] || fail "bad commands were answered with: $answers"

both_refuse --colour --data-dir data --colour
both_refuse --platform --data-dir data --platform toaster
both_refuse nowhere.json --data-dir data --test-level nowhere.json
both_refuse /dev/null/data --data-dir /dev/null/data
both_refuse /proc --data-dir /proc
refuses --size ./driftwood-drive --data-dir data --size 540
refuses --clock ./driftwood-drive --data-dir data --clock noon
refuses --notch ./driftwood-drive --data-dir data --notch -5
refuses "no display" env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY ./driftwood --data-dir data
refuses "another copy" flock data ./driftwood --data-dir data
refuses "another copy" flock data ./driftwood-drive --data-dir data

page=$(find assets/atlas -name '*-high.png' -printf '%P\n' | sort | head -1)
texts=$(find assets/text/en -name '*.json' -printf '%P\n' | sort | tail -1)
for file in config/energy.json config/levels.json "text/en/$texts" atlas.json "atlas/$page" fonts/body.ttf audio/clips.json; do
    mv "assets/$file" whole
    refuses "${file##*/}" ./driftwood-drive --data-dir data
    head -c 20 whole >"assets/$file"
    both_refuse "${file##*/}" --data-dir data
    mv whole "assets/$file"
done

# Without --data-dir the folder is the desktop's, also when XDG_DATA_HOME is empty or relative.
for xdg in '' relative; do
    XDG_DATA_HOME=$xdg HOME=$work/home ./driftwood 2>home.log &
    game=$!
    for ((tenths = 0; tenths < 300; ++tenths)); do
        [[ -d home/.local/share/Driftwood ]] && break
        sleep 0.1
    done
    kill -TERM $game
    wait $game
    [[ -f home/.local/share/Driftwood/settings.json && ! -e relative ]] ||
        fail "XDG_DATA_HOME='$xdg' put the data folder elsewhere: $(cat home.log)"
    rm -rf home
done

# A damaged savegame is set aside beside the newest earlier copies only, and both files are written again.
mkdir damaged
for number in {1..1000} 1500; do echo "copy $number" >"damaged/savegame.json.damaged-$number"; done
echo broken >damaged/savegame.json
printf '%s\n' start 'step 3600' quit | ./driftwood-drive --data-dir damaged >damaged.answers 2>damaged.log
copies=$(cd damaged && cat savegame.json.damaged-* | xargs -d '\n')
[[ $copies == 'copy 1000 copy 1500 broken' ]] && cmp -s damaged/savegame.json damaged/savegame_backup.json &&
    grep -q '"Version":8' damaged/savegame.json || fail "the damaged savegame was kept as: ${copies:0:300}"

# The real game, with no sound device: it keeps others off its folder, and saves when it is told to end.
mkdir live
echo '{"Gdpr.Accepted": 1}' >live/settings.json
SDL_AUDIODRIVER=none ./driftwood --data-dir live 2>live.log &
game=$!
until [[ -f live/savegame_backup.json ]] || ! kill -0 $game; do sleep 0.1; done
refuses "another copy" ./driftwood-drive --data-dir live
kill -STOP $game
rm -f live/savegame.json
kill -TERM $game
kill -CONT $game
wait $game && [[ -s live/savegame.json ]] || fail "SIGTERM did not save and quit: $(cat live.log)"

exit $status
