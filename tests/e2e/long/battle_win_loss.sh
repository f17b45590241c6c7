#!/usr/bin/env bash
# Two battles of level 1-1 in a real window under a private Xvfb, driven with xdotool.
# The first is won: every sun is picked up where it lies, a pea shooter goes first into each lane
# a zombie walks in, sunflowers fill the back column, more shooters follow; the reward is picked
# up, the award screen shows, its continue button starts level 1-2 (a second wave meter is
# built, its chooser comes). The second, on a new profile, plants nothing: the zombies cross, the
# game-over panel shows, "重新开始" brings the chooser back. The places and the board come from
# the game's probe lines (LAWN_TEST_LOG); each stage is checked by the log or by the colour of
# the window's pixels.
# With SHOTS=<folder> every stage is also saved there as a PNG; STAGES="win loss" (the default)
# names the battles to play; E2E_SCREEN=<w>x<h> tries another window shape.
set -u
build="${1:?usage: battle_win_loss.sh <build-dir>}"
lawn="$build/lawn_probe"
[ -x "$lawn" ] || { echo "FAIL: $lawn not built"; exit 1; }
command -v convert >/dev/null && command -v import >/dev/null || { echo "FAIL: ImageMagick missing"; exit 1; }
source "$(dirname "$0")/../lib/xvfb.sh"
e2e_start_xvfb
shots="${SHOTS:-}"
stages="${STAGES:-win loss}"
[ -n "$shots" ] && mkdir -p "$shots"
source "$(dirname "$0")/../lib/battle.sh"

# The colour "r g b" of a design point on the last shot, each 0..255.
colour() {
    local x y
    read -r x y < <(px "$1" "$2")
    convert "$work/last.png" -format "%[fx:int(255*p{$x,$y}.r)] %[fx:int(255*p{$x,$y}.g)] %[fx:int(255*p{$x,$y}.b)]" info:
}
# True when the design point shows parchment (the award screen, the game-over sign): warm and
# light, red over green over blue, where the lawn is green over red.
parchment() {
    local r g b
    read -r r g b < <(colour "$1" "$2")
    [ "$r" -gt 150 ] && [ "$r" -gt $((g + 10)) ] && [ "$g" -gt "$b" ]
}

# start_battle <profile>: a new game on a new profile, level 1-1 from the level selector, the
# sunflower and the pea shooter chosen and the fight started.
start_battle() {
    launch_lawn "$1"
    open_level_1_1 "$2-selector"
    choose_cards SunFlower PeaShooter
    shot "$2-cards"
    start_fight
}

# wish: "slot column lane" of the plant most wanted and not standing (nothing when all stand):
# a shooter in each lane a zombie walks in, three sunflowers, a second shooter where two walk,
# the rest of the back column's sunflowers, then a shooter and a second one in every lane and a
# third where zombies walk.
has() { [ -n "${standing[$1]:-}" ]; }
wish() {
    local r
    for r in "${!walkers[@]}"; do has "PeaShooter 1 $r" || { echo "2 1 $r"; return; }; done
    for r in 2 1 3; do has "SunFlower 0 $r" || { echo "1 0 $r"; return; }; done
    for r in "${!walkers[@]}"; do
        [ "${walkers[$r]}" -ge 2 ] && ! has "PeaShooter 2 $r" && { echo "2 2 $r"; return; }
    done
    for r in 0 4; do has "SunFlower 0 $r" || { echo "1 0 $r"; return; }; done
    for c in 1 2; do for r in 2 1 3 0 4; do has "PeaShooter $c $r" || { echo "2 $c $r"; return; }; done; done
    for r in "${!walkers[@]}"; do has "PeaShooter 3 $r" || { echo "2 3 $r"; return; }; done
}

# --- the won battle
if [[ " $stages " == *" win "* ]]; then
start_battle Winner win-01
suns_done=$(probe_count "sun at")
shot win-02-fight
won=""
shots_taken=""
deadline=$((SECONDS + 900))
while [ "$SECONDS" -lt "$deadline" ]; do
    alive || fail "the game ended in the fight"
    collect
    if probe_at_least 1 "reward at"; then won=1; break; fi
    probe_at_least 1 "message 游戏结束" && fail "level 1-1 was lost in the won run"
    read_board
    want=$(wish)
    if [ -n "$want" ]; then
        set -- $want
        cost=50; [ "$1" = 2 ] && cost=100
        [ "$(sun_now)" -ge "$cost" ] && plant "$1" "$2" "$3"
    fi
    # a picture of the yard once it holds five plants and once it holds ten
    n=${#standing[@]}
    if [ "$n" -ge 5 ] && [[ "$shots_taken" != *5* ]]; then shot win-03-planted; shots_taken+=5; fi
    if [ "$n" -ge 10 ] && [[ "$shots_taken" != *10* ]]; then shot win-04-defence; shots_taken+=10; fi
    sleep 0.2
done
[ -n "$won" ] || fail "level 1-1 was not won: no reward"
sleep 1
shot win-05-reward
read -r cx cy < <(probe_at "reward"); click "$cx" "$cy"
wait_for 150 probe_at_least 1 "award screen" || fail "collecting the reward did not open the award screen"
sleep 2
shot win-06-award
parchment 960 700 || fail "the award screen is not shown"
[ "$(grep -c 'wave meter: weight' "$log")" -eq 1 ] || fail "a second level started before the award screen was left"
read -r cx cy < <(px 960 1010); click "$cx" "$cy"
wait_for 100 sh -c "[ \$(grep -c 'wave meter: weight' '$log') -ge 2 ]" || fail "continue did not start level 1-2"
chooser_times=2
wait_for 150 probe_at_least 2 "chooser start at" || fail "level 1-2's chooser did not come"
sleep 1
shot win-07-level-1-2
alive || fail "the game ended on level 1-2"
kill "$prog_pid"; wait "$prog_pid" 2>/dev/null; prog_pid=""
echo "won: level 1-1 in $SECONDS s of the run"
fi

# --- the lost battle: nothing is planted, the mowers go first, then a zombie crosses
if [[ " $stages " == *" loss "* ]]; then
chooser_times=1
start_battle Loser lost-01
shot lost-02-fight
lost=""
deadline=$((SECONDS + 600))
while [ "$SECONDS" -lt "$deadline" ]; do
    alive || fail "the game ended before the loss"
    sleep 5
    shot now
    if parchment 1100 640 && parchment 800 640; then lost=1; break; fi
done
[ -n "$lost" ] || fail "level 1-1 with no plants was not lost: no game-over panel"
sleep 2
shot lost-03-game-over
alive || fail "the game ended with the game-over panel"
# "重新开始" on the message: the level starts again at its chooser, the bank empty, nothing
# walking, and the fight waits for the start button.
wait_for 100 probe_at_least 1 "message 游戏结束。 button 重新开始 at" || fail "no restart message"
fights=$(probe_count "fight starts")
read -r cx cy < <(probe_at "message 游戏结束。 button 重新开始"); click "$cx" "$cy"
wait_for 150 probe_at_least 2 "chooser start at" || fail "the restart did not bring the chooser back"
[ -z "$(probe_bank)" ] || fail "the restarted level's bank holds [$(probe_bank)] before picking"
sleep 25
shot lost-04-restarted
[ "$(probe_count "fight starts")" -eq "$fights" ] || fail "the restarted level fought without the start button"
chooser_times=2
choose_cards SunFlower PeaShooter
start_fight
sleep 2
shot lost-05-restarted-fight
# the first wave is twenty seconds away: nothing of the lost battle stands or walks
read_board
[ "${#walkers[@]}" -eq 0 ] || fail "zombies of the lost battle walk in the restarted fight"
[ "${#standing[@]}" -eq 0 ] || fail "plants stand in the restarted fight before any was placed"
alive || fail "the game ended after the restart"
fi
echo "PASS"
