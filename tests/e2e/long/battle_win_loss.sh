#!/usr/bin/env bash
# Two battles of level 1-1 in a real window under a private Xvfb, driven with xdotool.
# The first is won: every sun is picked up where it lies, sunflowers and then pea shooters go into
# every lane, the reward is picked up, the award screen shows, its continue button starts level
# 1-2 (a second wave meter is built, its chooser comes). The places come from the game's probe
# lines (LAWN_TEST_LOG). The second, on a new profile, plants nothing: the zombies cross, the game-over panel
# shows. Each stage is checked by the log or by the colour of the window's pixels.
# With SHOTS=<folder> every stage is also saved there as a PNG; STAGES="win loss" (the default)
# names the battles to play.
set -u
build="${1:?usage: battle_win_loss.sh <build-dir>}"
lawn="$build/lawn"
[ -x "$lawn" ] || { echo "FAIL: $lawn not built"; exit 1; }
command -v convert >/dev/null && command -v import >/dev/null || { echo "FAIL: ImageMagick missing"; exit 1; }
source "$(dirname "$0")/../lib/xvfb.sh"
e2e_start_xvfb
shots="${SHOTS:-}"
stages="${STAGES:-win loss}"
[ -n "$shots" ] && mkdir -p "$shots"

alive() { kill -0 "$prog_pid" 2>/dev/null; }
fail() {
    echo "FAIL: $1"
    tail -60 "$log"
    [ -n "$shots" ] && import -window root "$shots/fail.png" 2>/dev/null
    exit 1
}
shot() {  # shot <name>: the window as a PNG in $work/last.png (and in $shots when asked for)
    import -window root "$work/last.png" 2>/dev/null
    [ -n "$shots" ] && cp "$work/last.png" "$shots/$1.png"
    return 0
}

source "$(dirname "$0")/../lib/window.sh"
source "$(dirname "$0")/../lib/probe.sh"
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

# start_battle <profile>: a new game, a new profile, level 1-1 from the level selector, the
# sunflower and the pea shooter chosen and the fight started.
start_battle() {
    export XDG_DATA_HOME="$work/data-$1"
    mkdir -p "$XDG_DATA_HOME"
    log="$work/run-$1.log"
    LAWN_TEST_LOG=1 SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
        "$lawn" --frames 200000 >"$log" 2>&1 &
    prog_pid=$!
    wait_for 200 xdotool search --pid "$prog_pid" || fail "no window"
    wid=$(xdotool search --pid "$prog_pid" | tail -1)
    xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid" 2>/dev/null
    eval "$(xdotool getwindowgeometry --shell "$wid")"  # WIDTH, HEIGHT, X, Y
    [ "${WIDTH:-0}" -gt 0 ] || fail "no window size"
    sleep 2
    xdotool type --delay 60 "$1"
    sleep 0.3
    xdotool key Return
    wait_for 100 test -s "$XDG_DATA_HOME/LawnDefence/LawnDefence/saves/$1/Pinfo.kvd" || fail "the profile was not written"
    sleep 1.5
    local bx by sx sy cx cy x
    read -r bx by < <(wpx -4.6 -29.8 0 -30)
    click "$bx" "$by"
    sleep 0.6
    grep -q 'level selector: open' "$log" || fail "the board did not open the level selector"
    read -r sx sy < <(px 1437 779)
    click "$sx" "$sy"
    wait_for 50 grep -q 'level selector: start 10001 easy' "$log" || fail "the start button did not start level 1-1"
    probe_wait 150 "chooser start at" || fail "the chooser did not come to rest"
    for kind in SunFlower PeaShooter; do
        read -r cx cy < <(probe_at "chooser card $kind")
        [ -n "${cx:-}" ] || fail "the chooser shows no $kind card"
        click "$cx" "$cy"
        sleep 1.2
    done
    wait_for 30 sh -c "grep -aq 'probe: seed bank \\[SunFlower,PeaShooter\\]' '$log'" ||
        fail "the bank holds [$(probe_bank)] after picking"
    read -r cx cy < <(probe_at "chooser start"); click "$cx" "$cy"
    probe_wait 150 "fight starts" || fail "the fight did not start"
    sleep 1
    alive || fail "the game ended before the fight"
}

plant() {  # plant <bank slot 1..> <column> <row>; the secondary button drops a pick not placed
    local x y
    read -r x y < <(probe_at "slot $1 [A-Za-z]*")
    xdotool mousemove --window "$wid" "$x" "$y"; sleep 0.1; xdotool click 1; sleep 0.15
    read -r x y < <(probe_at "cell $2 $3")
    xdotool mousemove --window "$wid" "$x" "$y"; sleep 0.15; xdotool click 1; sleep 0.1
    xdotool click 3; sleep 0.05
}
# Rests the pointer on every sun that came to rest since the last call: that collects it.
suns_done=0
collect() {
    local x y n
    n=$(probe_count "sun at")
    while read -r x y; do
        xdotool mousemove --window "$wid" "$x" "$y"
        sleep 0.12
    done < <(grep -a "probe: sun at " "$log" | tail -n +$((suns_done + 1)) | sed -E 's/.* at (-?[0-9]+) (-?[0-9]+).*/\1 \2/')
    suns_done=$n
}
sun_now() { grep -a "probe: purse" "$log" | tail -1 | sed -E 's/.*purse ([0-9]+).*/\1/'; }
planted() {  # planted <kind> <column> <row>: it stands there now (placed more often than gone)
    [ "$(grep -ac "probe: plant $1 at column $2 lane $3\$" "$log")" -gt \
      "$(grep -ac "probe: gone $1 at column $2 lane $3\$" "$log")" ]
}

# --- the won battle: sunflowers in the back column, then pea shooters in front of them, lane by
# lane from the middle, then a second column of shooters; every sun is picked up where it lies.
if [[ " $stages " == *" win "* ]]; then
start_battle Winner
suns_done=$(probe_count "sun at")
shot 01-fight
won=""
deadline=$((SECONDS + 600))
while [ "$SECONDS" -lt "$deadline" ]; do
    alive || fail "the game ended in the fight"
    collect
    if probe_wait 1 "reward at"; then won=1; break; fi
    sun=$(sun_now)
    want=""
    for r in 2 1 3 0 4; do planted SunFlower 0 "$r" || { want="1 0 $r"; break; }
                           planted PeaShooter 1 "$r" || { want="2 1 $r"; break; }; done
    if [ -z "$want" ]; then for r in 2 1 3 0 4; do planted PeaShooter 2 "$r" || { want="2 2 $r"; break; }; done; fi
    if [ -n "$want" ]; then
        set -- $want
        cost=50; [ "$1" = 2 ] && cost=100
        [ "${sun:-0}" -ge "$cost" ] && plant "$1" "$2" "$3"
    fi
    sleep 0.3
done
[ -n "$won" ] || fail "level 1-1 was not won: no reward"
sleep 1
read -r cx cy < <(probe_at "reward"); click "$cx" "$cy"
probe_wait 150 "award screen" || fail "collecting the reward did not open the award screen"
sleep 2
shot 02-award
parchment 960 700 || fail "the award screen is not shown"
grep -c 'wave meter: weight' "$log" | grep -qx 1 || fail "a second level started before the award screen was left"
read -r cx cy < <(px 960 1010); click "$cx" "$cy"
wait_for 100 sh -c "[ \$(grep -c 'wave meter: weight' '$log') -ge 2 ]" || fail "continue did not start level 1-2"
probe_wait 150 "chooser start" || fail "level 1-2's chooser did not come"
sleep 1
shot 03-level-1-2
alive || fail "the game ended on level 1-2"
kill "$prog_pid"; wait "$prog_pid" 2>/dev/null; prog_pid=""
fi

# --- the lost battle: nothing is planted, the mowers go first, then a zombie crosses
if [[ " $stages " == *" loss "* ]]; then
start_battle Loser
shot 04-fight
lost=""
deadline=$((SECONDS + 480))
while [ "$SECONDS" -lt "$deadline" ]; do
    alive || fail "the game ended before the loss"
    sleep 5
    shot now
    if parchment 1100 640 && parchment 800 640; then lost=1; break; fi
done
[ -n "$lost" ] || fail "level 1-1 with no plants was not lost: no game-over panel"
sleep 2
shot 05-game-over
alive || fail "the game ended with the game-over panel"
# "重新开始" on the message: the level starts again at its chooser, the bank empty, nothing
# walking, and the fight waits for the start button.
probe_wait 100 "message 游戏结束。 button 重新开始 at" || fail "no restart message"
fights=$(probe_count "fight starts")
read -r cx cy < <(probe_at "message 游戏结束。 button 重新开始"); click "$cx" "$cy"
wait_for 150 sh -c "[ \$(grep -ac 'probe: chooser start at' '$log') -ge 2 ]" || fail "the restart did not bring the chooser back"
[ -z "$(probe_bank)" ] || fail "the restarted level's bank holds [$(probe_bank)] before picking"
sleep 25
shot 06-restarted
[ "$(probe_count "fight starts")" -eq "$fights" ] || fail "the restarted level fought without the start button"
for kind in SunFlower PeaShooter; do
    read -r cx cy < <(probe_at "chooser card $kind"); click "$cx" "$cy"; sleep 1.2
done
wait_for 30 sh -c "grep -aq 'probe: seed bank \\[SunFlower,PeaShooter\\]' '$log'" ||
    fail "the restarted level's bank holds [$(probe_bank)] after picking"
read -r cx cy < <(probe_at "chooser start"); click "$cx" "$cy"
wait_for 150 sh -c "[ \$(grep -ac 'probe: fight starts' '$log') -gt $fights ]" || fail "the restarted fight did not start"
sleep 2
shot 07-restarted-fight
alive || fail "the game ended after the restart"
fi
echo "PASS"
