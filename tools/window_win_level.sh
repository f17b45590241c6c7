#!/usr/bin/env bash
# Plays one adventure level a little in the real window under a private Xvfb and then wins it with
# the host's console, as a player would at the keyboard: a new profile raised to the level by
# tools/windowplay, the map's board opens the level selector on the level, its start button
# starts it, the defence's cards are picked in the chooser, the fight is started and the scripted
# defence plants for PLAY seconds (default 60) while the zombies come; then the chat box takes
# "/open" twice (the console's switch) and "/win" (the reward at the camera, collected), the award
# screen shows, its continue button is pressed, and the scene it leads to is waited for (the
# start scene after a world's last level, else the next level's chooser).
# For the levels the defence does not win by play (2-20 today), this is the window's way to the
# award and past it. Screenshots of the stages (and the log, run.log) go to SHOTS (default: a
# new folder in /tmp, printed at the end).
#   tools/window_win_level.sh BUILD_DIR LEVEL [hard]
# E2E_SCREEN (1920x1080, 2340x1080, ...) sets the window's shape; E2E_DISPLAYS the display
# numbers to use.
set -u
build="${1:?usage: window_win_level.sh BUILD_DIR LEVEL [hard]}"
level="${2:?usage: window_win_level.sh BUILD_DIR LEVEL [hard]}"
hard="${3:-}"
play="${PLAY:-60}"
here="$(cd "$(dirname "$0")" && pwd)"
lib="$here/../tests/e2e/lib"
[ -x "$build/windowplay" ] || { echo "FAIL: $build/windowplay not built"; exit 1; }
source "$lib/xvfb.sh"
e2e_start_xvfb
shots="${SHOTS:-$(mktemp -d /tmp/window-win-XXXXXX)}"
mkdir -p "$shots"
source "$lib/level.sh"
windowplay_lawn "$build" "$level" "$hard"
source "$lib/battle.sh"

said() { grep -aqF "chat: $1" "$log"; }
# command <words>: "/" opens the chat box with its slash; the words and Return send the line.
command_line() {
    xdotool key slash
    sleep 0.5
    xdotool type --delay 40 "$1"
    sleep 0.3
    xdotool key Return
    sleep 0.5
}

launch_lawn Gardener
homes=$(probe_count "start scene")
open_raised_level "$level" "$hard"
pick_cards "${cards[@]}"
shot 04-cards
start_fight
shot 05-fight
t0=$SECONDS
while alive && [ $((SECONDS - t0)) -lt "$play" ]; do
    grep -aq "probe: message" "$log" && { shot lost; fail "the level was lost before the command"; }
    grep -aq "probe: reward at" "$log" && break
    sleep 2
done
alive || fail "the game ended during the fight"
echo "fight: $((SECONDS - t0)) s, $(grep -ac 'probe: plant ' "$log") plants set, \
$(grep -ac 'wave meter: weight' "$log") wave meters"
shot 06-fight

# The console: off on a new profile until "/open" twice, then "/win".
command_line "open"
wait_for 30 said "再次输入/open确认启用指令" || fail "no warning at the first /open"
command_line "open"
wait_for 30 said "指令已启用" || fail "the second /open did not switch the console on"
shot 07-console
command_line "win"
wait_for 1200 grep -aq "probe: award screen" "$log" || fail "the award screen did not show after /win"
sleep 3
shot 08-award
alive || fail "the game ended at the award screen"

# The award screen's continue button: after a world's last level the start scene, else the
# next level's chooser.
choosers=$(probe_count "chooser start at")
read -r cx cy < <(px 960 1010)
click "$cx" "$cy"
where=""
for _ in $(seq 300); do
    [ "$(probe_count "start scene")" -gt "$homes" ] && { where="the start scene"; break; }
    [ "$(probe_count "chooser start at")" -gt "$choosers" ] && { where="the next level's chooser"; break; }
    sleep 0.1
done
[ -n "$where" ] || { shot 09-continue; fail "continue led nowhere in 30 s"; }
sleep 4
if [ "$where" = "the start scene" ]; then shot 09-home; else shot 09-next; fi
alive || fail "the game ended after the award screen"
cp "$log" "$shots/run.log"
echo "PASS: $level ${hard:-easy} won by the console in the window; continue led to $where; pictures in $shots"
