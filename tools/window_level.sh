#!/usr/bin/env bash
# Plays one adventure level in the real window under a private Xvfb, from the start scene to the
# award screen: a new profile (raised to the level by tools/windowplay), the map's board opens
# the level selector on the level, its start button starts it, the defence's cards are picked in
# the chooser where the probe shows them, the fight is started, the scripted defence plants, and
# the reward is picked up where it lies. Screenshots of the stages go to SHOTS (default: a folder
# in the work folder, printed at the end).
#   tools/window_level.sh BUILD_DIR LEVEL [hard]
# E2E_SCREEN (1920x1080, 1024x768, ...) sets the window's shape; E2E_DISPLAYS the display numbers
# to use; CONTINUE=1 presses the award screen's continue button at the end.
# to use.  OTHER_YARD=1 adds, on a level of two yards, a picture of the other yard after each
# minute's (through the yard switch and back).
set -u
build="${1:?usage: window_level.sh BUILD_DIR LEVEL [hard]}"
level="${2:?usage: window_level.sh BUILD_DIR LEVEL [hard]}"
hard="${3:-}"
here="$(cd "$(dirname "$0")" && pwd)"
lib="$here/../tests/e2e/lib"
[ -x "$build/windowplay" ] || { echo "FAIL: $build/windowplay not built"; exit 1; }
source "$lib/xvfb.sh"
e2e_start_xvfb
shots="${SHOTS:-$work/shots}"
mkdir -p "$shots"
# The game as battle.sh starts it, with the level for the window player.
source "$lib/level.sh"
windowplay_lawn "$build" "$level" "$hard"
source "$lib/battle.sh"

launch_lawn Gardener
open_raised_level "$level" "$hard"
pick_cards "${cards[@]}"
shot 04-cards
start_fight
shot 05-fight
# The fight: a picture a minute, until the reward lies on the yard (or the battle is lost).
t0=$SECONDS
n=0
while alive && ! grep -aq "probe: reward at" "$log"; do
    grep -aq "probe: message" "$log" && { shot lost; fail "the level was lost"; }
    sleep 5
    if [ $((SECONDS - t0)) -ge $((60 * (n + 1))) ]; then
        n=$((n + 1))
        shot "06-fight-$(printf %02d "$n")"
        if [ -n "${OTHER_YARD:-}" ]; then  # a look at the other yard through the yard switch, and back
            read -r sx sy < <(px 1826 413)
            click "$sx" "$sy"
            sleep 4
            shot "06-fight-$(printf %02d "$n")-other"
            click "$sx" "$sy"
            sleep 4
        fi
    fi
    [ $((SECONDS - t0)) -lt 2400 ] || fail "the level did not end in 40 minutes"
done
alive || fail "the game ended during the fight"
sleep 1
shot 07-reward
read -r x y < <(probe_at "reward")
if [ "$y" -lt 0 ] || [ "$y" -ge "$HEIGHT" ]; then
    # The reward lies on the other yard: the yard switch at the screen's right edge shows it,
    # 30 world units up or down.
    read -r sx sy < <(px 1826 413)
    click "$sx" "$sy"
    sleep 4
    shift_px=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = w / 1920; if (h / 1080 < s) s = h / 1080; printf "%d", 2700 * s }')
    if [ "$y" -lt 0 ]; then y=$((y + shift_px)); else y=$((y - shift_px)); fi
    shot 07-reward-yard
fi
click "$x" "$y"
wait_for 1200 grep -aq "probe: award screen" "$log" || fail "the award screen did not show"
sleep 3
shot 08-award
if [ -n "${CONTINUE:-}" ]; then
    # The award screen's continue button: the next level's chooser, or after a world's last
    # level the start scene.
    meters=$(grep -ac 'wave meter: weight' "$log")
    read -r cx cy < <(px 960 1010)
    click "$cx" "$cy"
    sleep 10
    shot 09-continue
    alive || fail "the game ended after the award screen"
    echo "continue: $meters wave meters before, $(grep -ac 'wave meter: weight' "$log") after"
fi
echo "PASS: $level ${hard:-easy} played to its award in $((SECONDS - t0)) s; pictures in $shots"
