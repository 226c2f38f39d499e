#!/usr/bin/env bash
# Plays the player's own program in a window under a window manager. It kills the game at random moments of its saves
# and of a purchase, and checks each next start: the same id, the progress, and the coins of every sale exactly once.
# Then it minimises the game, which must save, stay idle, and draw again when it is brought back.
# It starts an X server of its own on a free display, and a window manager there, and ends both however it ends.
# Needs Debian's xvfb, openbox, xdotool, x11-utils, imagemagick and inotify-tools, which ./test installs.
# Usage: window.sh BUILD_FOLDER [ROUNDS]
set -uo pipefail
for tool in Xvfb openbox xdotool xwininfo xprop import compare inotifywait; do
    command -v "$tool" >/dev/null && continue
    echo "window.sh needs Debian's xvfb openbox xdotool x11-utils imagemagick inotify-tools ($tool is missing)"
    exit 1
done
build=$(realpath "$1")
rounds=${2:-20}
work=$(mktemp -d "$build/window.XXXXXX")
data=$work/data
game= launcher= watcher= killer= screen= manager=
stop_all() {
    for pid in $game $launcher $watcher $killer $manager; do kill -KILL "$pid"; done 2>/dev/null
    # Told to end, the X server takes its socket and lock with it; killed, it would leave them behind.
    [[ -z $screen ]] || kill -TERM "$screen" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap stop_all EXIT
mkfifo "$work/go" "$work/events" "$work/silence"
exec {silence}<>"$work/silence"
round=0
coins_per_sale=250
# The dummy sound device, so that the mixer runs as it would on a player's machine.
export SDL_AUDIODRIVER=dummy
# The game's window goes to this check's own screen, whatever desktop the check was started from.
export SDL_VIDEODRIVER=x11
unset WAYLAND_DISPLAY

fail() {
    echo "FAILED after $round kills: $*"
    tail -n 20 "$work/log" "$data"/{savegame,store_ledger}.json 2>/dev/null
    exit 1
}

now() {
    echo "${EPOCHREALTIME/[.,]/}"
}

# nap MICROSECONDS: starting `sleep` would take longer than some of the waits.
nap() {
    local seconds
    printf -v seconds '%d.%06d' $(($1 / 1000000)) $(($1 % 1000000))
    read -r -t "$seconds" -u "$silence"
}

# value KEY TEXT: the first number or string under that key.
value() {
    local pattern="\"$1\": ?\"?([^\",}]*)"
    [[ $2 =~ $pattern ]] && echo "${BASH_REMATCH[1]}"
}

has_pending_purchase() {
    [[ -f $data/store_ledger.json && $(<"$data/store_ledger.json") != *'"pending":{}'* ]]
}

# launch: starts the game, held back until `release`, so that a watch can be set first. A kill of the game is reported
# by the subshell that waits for it, and so not by this shell.
launch() {
    delivering=
    has_pending_purchase && delivering=1
    rm -f "$work/pid"
    (
        read -r <"$work/go"
        "$build/driftwood" --data-dir "$data" 2>"$work/log" &
        echo $! >"$work/pid"
        wait $! 2>/dev/null
    ) &
    launcher=$!
}

release() {
    touch "$work/launched"
    echo >"$work/go"
    until [[ -s $work/pid ]]; do sleep 0.01; done
    game=$(<"$work/pid")
}

# settle: the window is shown, the start has saved, no purchase waits, and the first scene has had time to open.
settle() {
    local deadline=$((SECONDS + 30))
    window=
    until [[ -n $window && -n $(find "$data" -name savegame.json -newer "$work/launched") ]] &&
        ! has_pending_purchase; do
        kill -0 "$game" 2>/dev/null || return 1
        ((SECONDS < deadline)) || fail "the game did not start, or a purchase stays unconfirmed"
        [[ -n $window ]] || window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -1)
        sleep 0.1
    done
    sleep 2
    kill -0 "$game" 2>/dev/null
}

# kill_started: kills the game of the last launch, once it has started.
kill_started() {
    until [[ -s $work/pid ]]; do sleep 0.01; done
    touch "$work/killed"
    kill -KILL "$(<"$work/pid")"
}

# watch WANTED MICROSECONDS: kills the game that long after the wanted file creation from now on, or after now when
# WANTED is 0. Before `release`, it watches the start.
watch() {
    local wanted=$1 delay=$2
    rm -f "$work/killed" "$work/created"
    (
        seen=0 deadline=
        ((wanted > 0)) || deadline=$(($(now) + delay))
        while true; do
            if [[ -n $deadline ]]; then
                left=$((deadline - $(now)))
                if ((left <= 0)); then
                    kill_started
                    deadline=
                    continue
                fi
                printf -v seconds '%d.%06d' $((left / 1000000)) $((left % 1000000))
                read -r -t "$seconds" event _ || { (($? > 128)) && continue; break; }
            else
                read -r event _ || break
            fi
            echo "$event" >>"$work/created"
            if [[ $event == CREATE ]] && ((++seen == wanted)); then
                nap "$delay"
                kill_started
            fi
        done <"$work/events"
    ) &
    killer=$!
    inotifywait -m -e create --format '%e %f' "$data" >"$work/events" 2>"$work/watching" &
    watcher=$!
    until grep -qs 'Watches established' "$work/watching"; do sleep 0.01; done
}

unwatch() {
    [[ -n $watcher ]] || return
    kill "$watcher"
    wait "$watcher" "$killer" 2>/dev/null
    watcher= killer=
}

# end_game: kills the game unless its watch has, and checks that nothing else ended it.
end_game() {
    unwatch
    [[ -f $work/killed ]] || kill -KILL "$game"
    wait "$launcher"
    (($? == 128 + 9)) || fail "the game had ended by itself: $(tail -n 5 "$work/log")"
    game= launcher=
    ((++round))
    compgen -G "$data/*.tmp" >/dev/null && ((++in_write))
    has_pending_purchase && ((++in_purchase))
}

alive() {
    kill -0 "$game" 2>/dev/null
}

# click NAME: taps where the driver saw that target, in a window of the same size.
click() {
    alive && xdotool mousemove --window "$window" ${targets[$1]} click 1 2>/dev/null
}

# Whatever the store has sold is in the savegame, once.
check() {
    local save settings sales coins
    save=$(<"$data/savegame.json")
    settings=$(<"$data/settings.json")
    sales=$(value sales "$(cat "$data/store_ledger.json" 2>/dev/null)")
    coins=$(value 0 "$save")
    [[ $(value Id "$save") == "$id" && $(value UserInfo.Id "$settings") == "$id" ]] || fail "the id has changed"
    ! grep '^error: ' "$work/log" || fail "the start logged an error"
    [[ $(value CurrentLevel "$save") == 2 ]] || fail "the progress is lost"
    ((coins == ${sales:-0} * coins_per_sale)) || fail "$coins coins for ${sales:-0} sales"
    ((coins >= coins_before)) || fail "$coins coins are left of $coins_before"
    coins_before=$coins
}

# A purchase, going to the background and back, and a level's start: each saves.
play() {
    if [[ -n $delivering ]]; then
        click PurchaseCompletedPanelView/_continueButton
        sleep 1.5
    fi
    click HudCoinsView/_button && sleep 1.5
    click ShopCoinIapPackageView/_buyButton && sleep 1
    click StoreDialog/_buyButton && sleep 1.5
    click PurchaseCompletedPanelView/_continueButton && sleep 1.5
    alive && xdotool windowminimize "$window" 2>/dev/null && sleep 1.5
    alive && xdotool windowactivate "$window" 2>/dev/null && sleep 1
    click SagaMapLevelView/2 && sleep 1.5
    click LevelInfoPanelView/_playButton && sleep 3
}

# The game's own screen, under its own window manager.
Xvfb -displayfd 1 -screen 0 1280x1100x24 -nolisten tcp >"$work/display" 2>"$work/screen.log" &
screen=$!
until [[ -s $work/display ]]; do
    kill -0 $screen 2>/dev/null || fail "Xvfb did not start: $(<"$work/screen.log")"
    sleep 0.1
done
export DISPLAY=:$(<"$work/display")
XDG_CACHE_HOME=$work openbox --sm-disable >"$work/manager.log" 2>&1 &
manager=$!
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; do sleep 0.1; done

coins_before=0 in_write=0 in_purchase=0

# A player on level 2, whom no tutorial keeps from the shop and whose lives are free for a long while.
mkdir "$data"
echo '{"Gdpr.Accepted": 1}' >"$data/settings.json"
launch
watch 0 60000000
release
settle || fail "the first start failed: $(<"$work/log")"
id=$(value UserInfo.Id "$(<"$data/settings.json")")
size=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
end_game
round=0
tutorials=$(printf '"%d":true,' {1..5})
sed -i -e 's/"CurrentLevel":1,"HighestCompletedLevel":0/"CurrentLevel":2,"HighestCompletedLevel":1/' \
    -e 's/"IntroAnimationPlayed":false/"IntroAnimationPlayed":true/' \
    -e "s/\"TutorialProgress\":{}/\"TutorialProgress\":{${tutorials%,}}/" \
    -e 's/"DiscountedEnergyFinishUtc":"[^"]*"/"DiscountedEnergyFinishUtc":"2100-01-01T00:00:00+00:00"/' \
    "$data"/savegame{,_backup}.json

# Where the buttons are, as the driver sees them on a copy, at the window's size.
cp -r "$data" "$work/copy"
printf '%s\n' start settle look 'press HudCoinsView/_button' settle look \
    'press ShopCoinIapPackageView/_buyButton' 'step 30' look 'press StoreDialog/_buyButton' settle look \
    'press PurchaseCompletedPanelView/_continueButton' settle 'press SagaMapLevelView/2' settle look |
    "$build/driftwood-drive" --data-dir "$work/copy" --size "$size" >"$work/looks" 2>"$work/copy.log"
declare -A targets
for name in HudCoinsView/_button ShopCoinIapPackageView/_buyButton StoreDialog/_buyButton \
    PurchaseCompletedPanelView/_continueButton SagaMapLevelView/2 LevelInfoPanelView/_playButton; do
    [[ $(<"$work/looks") =~ \{\"name\":\"$name\",\"x\":([0-9]+),\"y\":([0-9]+)\} ]] ||
        fail "the driver saw no $name: $(tail -n 3 "$work/copy.log")"
    targets[$name]="${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
done

# checked_start: a start that no kill may cut short.
checked_start() {
    launch
    watch 0 600000000
    release
    settle || fail "the game did not start"
    check
    unwatch
}

# One whole round tells how long it lasts, and how many files it creates.
checked_start
watch 1000000 0
began=$(now)
play
microseconds=$(($(now) - began))
creations=$(grep -c CREATE "$work/created")
end_game
checked_start
((coins_before == coins_per_sale)) || fail "the first purchase gave $coins_before coins"
end_game
round=0
echo "A round of play lasts $((microseconds / 1000)) ms and creates $creations files."

# A kill in a start once in five rounds, the timer's save once in 25, and otherwise a purchase and the saves around
# it. A start that was cut short is followed by one that is checked, and none is cut short in the timer's round.
cut_short=
in_start=0 on_creation=0 at_moment=0 on_timer=0 checked=0
while ((round < rounds)); do
    if [[ -z $cut_short ]] && ((round % 25 != 12 && RANDOM % 5 == 0)); then
        launch
        if ((RANDOM % 2)); then watch $((RANDOM % 3 + 1)) $((RANDOM % 8000)); else watch 0 $((RANDOM * 100)); fi
        release
        settle
        end_game
        cut_short=1
        ((++in_start))
        continue
    fi
    checked_start
    ((++checked))
    cut_short=
    if ((round % 25 == 12)); then
        # A minute after the game came back from the background.
        play
        watch 1 $((RANDOM % 8000))
        for ((i = 0; i < 900; i++)); do
            [[ -f $work/killed ]] && break
            sleep 0.1
        done
        [[ -f $work/killed ]] || fail "the game did not save for 90 seconds"
        ((++on_timer))
    elif ((RANDOM % 3)); then
        # Half of them in the purchase's own five.
        wanted=$((RANDOM % (RANDOM % 2 ? 5 : creations) + 1))
        watch "$wanted" $((RANDOM % 8000))
        play
        ((++on_creation))
    else
        watch 0 $((microseconds * RANDOM / 32768))
        play
        ((++at_moment))
    fi
    end_game
done
echo "$rounds kills lost nothing: $in_start in a start, $on_creation on a file's creation, $at_moment at any" \
    "moment of a purchase, $on_timer on the timer's save; $checked starts checked. $in_write fell in a file's" \
    "writing, $in_purchase between a payment and its confirmation; $((coins_before / coins_per_sale)) purchases" \
    "were paid for."

# busy: nanoseconds that the game's threads have run.
busy() {
    cat /proc/"$game"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f", sum }'
}

# mapped STATE: waits for the window to be IsViewable or IsUnMapped.
mapped() {
    for ((i = 0; i < 50; i++)); do
        xwininfo -id "$window" | grep -q "Map State: $1" && return
        sleep 0.1
    done
    return 1
}

# differing A B [FUZZ]: how many pixels of two screenshots differ.
differing() {
    compare -metric AE -fuzz "${3:-0}%" "$work/$1.png" "$work/$2.png" null: 2>&1 | awk '{ printf "%.0f", $1 }'
}

# Minimised, the game saves, runs nothing, and draws again when it comes back.
checked_start
import -window "$window" "$work/before.png"
touch "$work/hidden"
xdotool windowminimize "$window"
mapped IsUnMapped || fail "the window manager did not minimise the window"
sleep 1
[[ -n $(find "$data" -name savegame.json -newer "$work/hidden") ]] || fail "going to the background did not save"
ran=$(busy) began=$(now)
sleep 8
thousandths=$((($(busy) - ran) * 100 / ($(now) - began)))
printf -v share '%d.%03d %%' $((thousandths / 1000)) $((thousandths % 1000))
((thousandths < 1000)) || fail "minimised, the game takes $share of a core"
xdotool windowactivate "$window"
mapped IsViewable || fail "the window did not come back"
sleep 1
import -window "$window" "$work/back.png"
sleep 1
import -window "$window" "$work/later.png"
(($(differing back later) > 0)) || fail "the window came back, but the game draws nothing"
# Waves and clouds move: a tenth of the picture may change.
pixels=$(identify -format '%[fx:w*h]' "$work/before.png")
(($(differing before later 10) * 10 < pixels)) || fail "the window came back with another picture"
kill -TERM "$game"
wait "$launcher" || fail "the game did not quit when it was told to: $(tail -n 5 "$work/log")"
game= launcher=
echo "Minimised, the game took $share of a core, and it came back."
