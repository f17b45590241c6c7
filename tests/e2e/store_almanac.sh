#!/usr/bin/env bash
# The store and the almanac in a real window under a private Xvfb, driven with xdotool: a profile
# with 3000 coins opens the store from the menu, buys a seed slot (2500) through the confirmation
# panel, is refused the next one (5000) for too little money, and the next battle's bank has the
# bought slot (7 instead of 6). Then the almanac: the zombie page shows a zombie's entry, the
# back button returns to the index. The game's log lines and probe lines give what happened.
# With SHOTS=<folder> every stage is also saved there as a PNG.
set -u
build="${1:?usage: store_almanac.sh <build-dir>}"
lawn="$build/lawn_probe"
maker="$build/StoreProfile"
[ -x "$lawn" ] || { echo "FAIL: $lawn not built"; exit 1; }
[ -x "$maker" ] || { echo "FAIL: $maker not built"; exit 1; }
source "$(dirname "$0")/lib/xvfb.sh"
e2e_start_xvfb

shots="${SHOTS:-}"
[ -n "$shots" ] && mkdir -p "$shots"
source "$(dirname "$0")/lib/battle.sh"

export XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_DATA_HOME"
SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
    "$maker" Buyer 3000 >"$work/maker.log" 2>&1 || { cat "$work/maker.log"; echo "FAIL: no profile made"; exit 1; }

start_game "$work/run.log"
wait_for 100 grep -aq 'start scene: player Buyer!' "$log" || fail "the profile with money was not loaded"
sleep 2
shot 01-menu

# --- the store: its entrance left of the garden path
read -r x y < <(wpx -3.55 -35.2 0 -30)
click "$x" "$y"
wait_for 30 grep -aq 'store: open, money 3000' "$log" || fail "the store did not open with 3000 coins"
sleep 2.5  # the van rolls in
shot 02-store
read -r gx gy < <(wpx 0.9 -50.55 0 -50)  # the seed slot, first article of the first page
click "$gx" "$gy"
wait_for 30 grep -aq 'probe: confirm 确定购买物品 yes at' "$log" || fail "no purchase question for the seed slot"
shot 03-confirm
read -r x y < <(probe_at "confirm 确定购买物品 yes")
click "$x" "$y"
click "$x" "$y"  # a second click pays nothing more
wait_for 30 grep -aq 'store: bought 0 for 2500, money 500' "$log" || fail "the seed slot was not bought for 2500"
[ "$(grep -ac 'store: bought' "$log")" -eq 1 ] || fail "the purchase was paid more than once"
sleep 0.5
shot 04-bought

# --- too little for the next slot: the refusal, and nothing is bought
click "$gx" "$gy"
wait_for 30 grep -aq 'probe: confirm 无法购买物品 yes at' "$log" || fail "no refusal for too little money"
shot 05-refused
read -r x y < <(probe_at "confirm 无法购买物品 yes")
click "$x" "$y"
sleep 0.5
[ "$(grep -ac 'store: bought' "$log")" -eq 1 ] || fail "something was bought with too little money"

# --- a page turn each way
read -r x y < <(wpx 5.0 -47.8 0 -50)
click "$x" "$y"
wait_for 20 grep -aq 'store: page 1' "$log" || fail "the next-page button did not turn the page"
sleep 0.8
shot 06-page1
read -r x y < <(wpx -0.4 -47.8 0 -50)
click "$x" "$y"
wait_for 20 grep -aq 'store: page 0' "$log" || fail "the previous-page button did not turn back"

# --- back to the menu; the next battle's bank has the bought slot
read -r x y < <(wpx -9.3 -45.0 0 -50)
click "$x" "$y"
sleep 1
open_level_1_1 07-selector
wait_for 100 grep -aq 'probe: seed bank slots 7' "$log" || fail "the bank has no seventh slot: $(grep -a 'seed bank slots' "$log" | tail -1)"
sleep 3
shot 08-bank
kill "$prog_pid" 2>/dev/null
wait "$prog_pid" 2>/dev/null

# --- the almanac, in a new run of the game on the same profile
start_game "$work/run2.log"
wait_for 100 grep -aq 'start scene: player Buyer!' "$log" || fail "the profile was not loaded again"
sleep 2
read -r x y < <(wpx -1.95 -35.0 0 -30)
click "$x" "$y"
wait_for 30 grep -aq 'almanac: page 大 图 鉴  -  目 录' "$log" || fail "the almanac did not open on its index"
sleep 0.5
shot 09-almanac
read -r x y < <(wpx -30.0 -51.8 -25 -50)  # the zombies' button, first of the lower row
click "$x" "$y"
wait_for 30 grep -aq 'almanac: page 大 图 鉴  -  僵 尸' "$log" || fail "the zombie page did not open"
wait_for 30 grep -aq 'almanac: entry 普通僵尸' "$log" || fail "the zombie page showed no zombie entry"
read -r x y < <(wpx -22.7 -46.25 -25 -50)  # the second zombie card
click "$x" "$y"
wait_for 30 grep -aq 'almanac: entry 路障僵尸' "$log" || fail "the second zombie card showed no entry"
sleep 1
shot 10-zombie
read -r x y < <(wpx -34.3 -44.7 -25 -50)  # back to the index
click "$x" "$y"
index_again() { [ "$(grep -ac 'almanac: page 大 图 鉴  -  目 录' "$log")" -ge 2 ]; }
wait_for 30 index_again || fail "the back button did not return to the index"
shot 11-index
alive || fail "the game ended"
echo "PASS"
