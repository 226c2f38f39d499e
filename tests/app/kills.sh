#!/usr/bin/env bash
# Kills the running game at random moments of a purchase and the saves around it, and checks each next start.
# Usage: kills.sh BUILD_FOLDER [ROUNDS]
set -uo pipefail
build=$(realpath "$1")
rounds=${2:-8}
work=$(mktemp -d "$build/kills.XXXXXX")
data=$work/data
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$work"' EXIT
mkfifo "$work/commands" "$work/answers" "$work/silence"
round=0
coins_per_sale=250

fail() {
    echo "FAILED after $round kills: $*"
    tail -n 20 "$work/log" "$data"/{savegame,store_ledger}.json
    exit 1
}

# ask COMMAND...: runs each to its end, and leaves the last answer in $answer.
ask() {
    local command
    for command; do
        echo "$command" >&"$commands"
        read -r -t 120 -u "$answers" answer && [[ $answer == '{"ok":true'* ]] || fail "$command: $answer"
    done
}

launch() {
    # Each launch has a seed of its own, so that a game that began anew would show by its id.
    "$build/driftwood-drive" --data-dir "$data" --seed "$((++launches))" <"$work/commands" >"$work/answers" 2>"$work/log" &
    game=$!
    exec {commands}>"$work/commands" {answers}<"$work/answers"
    ask start settle 'step 30'
}

kill_game() {
    kill -KILL "$game"
    wait "$game" 2>/dev/null
    (($? == 128 + 9)) || fail "the game had ended by itself"
    game=
    exec {commands}>&- {answers}<&-
}

# value KEY TEXT: the first number or string under that key.
value() {
    [[ $2 =~ \"$1\":\"?([^\",\}]*) ]] && echo "${BASH_REMATCH[1]}"
}

has_pending_purchase() {
    [[ $(<"$data/store_ledger.json") != *'"pending":{}'* ]]
}

# Whatever the store has sold is in the savegame, once.
check() {
    ask look
    local save=${answer#*\"save\":} sales coins
    sales=$(value sales "$(<"$data/store_ledger.json")")
    coins=$(value 0 "$save")
    [[ $(value Id "$save") == "$id" ]] || fail "the id has changed"
    [[ $(value errors "$save") == 0 ]] || fail "the start logged an error"
    [[ $(value CurrentLevel "$save") == 2 ]] || fail "the progress is lost"
    ((coins == sales * coins_per_sale)) || fail "$coins coins for $sales sales"
    ((coins >= coins_before)) || fail "$coins coins are left of $coins_before"
    ! has_pending_purchase || fail "a purchase stays unconfirmed"
    coins_before=$coins
}

open_store_dialog() {
    ask look
    # A purchase that the store has delivered at this start.
    [[ $answer != *PurchaseCompletedPanelView* ]] || ask 'press PurchaseCompletedPanelView/_continueButton' settle
    ask 'press HudCoinsView/_button' settle 'press ShopCoinIapPackageView/_buyButton' 'step 30'
}

# Going to the background saves.
purchase=('background 0' 'press StoreDialog/_buyButton' 'background 0')
launches=0 coins_before=0 in_write=0 in_purchase=0 answer=

# A player on level 2, whom no tutorial keeps from the shop.
launch
ask look
id=$(value Id "$answer")
kill_game
tutorials=$(printf '"%d":true,' {1..5})
sed -i -e 's/"CurrentLevel":1,"HighestCompletedLevel":0/"CurrentLevel":2,"HighestCompletedLevel":1/' \
    -e 's/"IntroAnimationPlayed":false/"IntroAnimationPlayed":true/' \
    -e "s/\"TutorialProgress\":{}/\"TutorialProgress\":{${tutorials%,}}/" "$data"/savegame{,_backup}.json

# One whole purchase tells how long the stretch is over which the kills are spread.
launch
open_store_dialog
began=${EPOCHREALTIME/[.,]/}
ask "${purchase[@]}"
microseconds=$((${EPOCHREALTIME/[.,]/} - began))
kill_game
launch
check
((coins_before == coins_per_sale)) || fail "the first purchase gave $coins_before coins"

exec {silence}<>"$work/silence"
while ((round < rounds)); do
    open_store_dialog
    delay=$((microseconds * RANDOM / 32768 + 1))
    printf -v seconds '%d.%06d' $((delay / 1000000)) $((delay % 1000000))
    printf '%s\n' "${purchase[@]}" >&"$commands"
    # Starting `sleep` would take about as long as a save.
    read -r -t "$seconds" -u "$silence"
    kill_game
    ((++round))
    compgen -G "$data/*.tmp" >/dev/null && ((++in_write))
    has_pending_purchase && ((++in_purchase))
    launch
    check
done
kill_game
echo "$rounds kills lost nothing: $in_write fell in a file's writing, $in_purchase between a payment and its" \
    "confirmation; $((coins_before / coins_per_sale)) purchases were paid for."
