#!/usr/bin/env bash
# The adventure in a real window under a private Xvfb, driven with xdotool: a new profile, the
# swamp world's stone shows it closed, the map picker's board opens the level selector, the start
# button starts level 1-1 on easy and the camera shows the yard with the wave meter built; the
# sunflower and the pea shooter are chosen from where the chooser shows them and the bank holds
# both, the fight starts, a sunflower is planted, the suns are picked up where they lie and a pea
# shooter is placed once the sun allows. The game's probe lines (LAWN_TEST_LOG) give the places.
# With SHOTS=<folder> every stage is also saved there as a PNG.
set -u
build="${1:?usage: battle_adventure.sh <build-dir>}"
lawn="$build/lawn_probe"
[ -x "$lawn" ] || { echo "FAIL: $lawn not built"; exit 1; }
source "$(dirname "$0")/lib/xvfb.sh"
e2e_start_xvfb

shots="${SHOTS:-}"
[ -n "$shots" ] && mkdir -p "$shots"
source "$(dirname "$0")/lib/battle.sh"

# --- a new profile
launch_lawn Gardener
shot 01-menu

# --- the swamp world is not open: its stone shows the lock and the board does not open
read -r bx by < <(board_px)
read -r wx wy < <(wpx -3.15 -32.05 0 -30)
click "$wx" "$wy"
shot 02-swamp-locked
click "$bx" "$by"
grep -q 'level selector: open' "$log" && fail "the board of a closed world opened the level selector"

# --- back on the first world, the board opens the level selector on level 1-1; its start
# button starts level 1-1 on easy: the camera shows the yard, the wave meter is built
read -r yx yy < <(wpx -6.05 -32.05 0 -30)
click "$yx" "$yy"
open_level_1_1 03-selector
wait_for 50 grep -q 'wave meter: weight 22' "$log" || fail "level 1-1 built no wave meter of weight 22"
sleep 3
shot 04-preview

# --- pick the sunflower and the pea shooter once the chooser has come to rest beside the bank
# (where that is depends on the window's shape: the game's probe lines give the cards' places),
# start the fight.
choose_cards SunFlower PeaShooter
shot 05-cards
start_fight
shot 06-fight

plant 1 0 2
sleep 1
shot 07-sunflower
grep -aq "probe: plant SunFlower at column 0 lane 2" "$log" || fail "the sunflower was not planted"
deadline=$((SECONDS + 60))
while [ "$SECONDS" -lt "$deadline" ] && [ "$(sun_now)" -lt 100 ]; do collect; sleep 0.5; done
alive || fail "the game ended while collecting sun"
[ "$(sun_now)" -ge 100 ] || fail "no 100 sun collected within a minute"
shot 08-sun
plant 2 1 2
sleep 1
shot 09-peashooter
grep -aq "probe: plant PeaShooter at column 1 lane 2" "$log" || fail "the pea shooter was not planted"
alive || fail "the game ended in the fight"
echo "PASS"
