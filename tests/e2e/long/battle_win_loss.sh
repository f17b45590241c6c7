#!/usr/bin/env bash
# Two battles of level 1-1 in a real window under a private Xvfb, driven with xdotool.
# The first is won: sun is swept up and pea shooters and sunflowers go into every lane, the reward
# is picked up, the award screen shows, its continue button starts level 1-2 (a second wave meter
# is built). The second, on a new profile, plants nothing: the zombies cross, the game-over panel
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
    SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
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
    sleep 6
    for x in 164 246 268 354; do
        read -r cx cy < <(px "$x" 410)
        click "$cx" "$cy"
        sleep 1.2
    done
    read -r cx cy < <(px 520 904); click "$cx" "$cy"
    sleep 7
    alive || fail "the game ended before the fight"
}

# Window pixels of the centre of lawn cell (column 0..8, row 0..4) while the fight is on.
cell() { px "$(awk -v c="$1" 'BEGIN { print 672 + 122.7 * (c + 0.5) }')" \
            "$(awk -v r="$2" 'BEGIN { print 240 + 148 * (r + 0.5) }')"; }
plant() {  # plant <bank slot 1..> <column> <row>; the secondary button drops a pick not placed
    local x y
    read -r x y < <(px "$(awk -v s="$1" 'BEGIN { print 214 + 84 * (s - 1) }')" 76)
    xdotool mousemove --window "$wid" "$x" "$y"; sleep 0.1; xdotool click 1; sleep 0.15
    read -r x y < <(cell "$2" "$3")
    xdotool mousemove --window "$wid" "$x" "$y"; sleep 0.15; xdotool click 1; sleep 0.1
    xdotool click 3; sleep 0.05
}
sweep() {  # clicks over the lawn: whatever sun (or reward) lies there is collected
    local x y px_ py_
    for y in $(seq 270 70 960); do
        for x in $(seq 690 70 1770); do
            read -r px_ py_ < <(px "$x" "$y")
            xdotool mousemove --window "$wid" "$px_" "$py_"
            sleep 0.03  # a frame with the pointer there before the press
            xdotool click 1
        done
    done
}

# --- the won battle
if [[ " $stages " == *" win "* ]]; then
start_battle Winner
shot 01-fight
won=""
round=0
deadline=$((SECONDS + 600))
while [ "$SECONDS" -lt "$deadline" ]; do
    alive || fail "the game ended in the fight"
    sweep
    shot now
    if parchment 960 700 && parchment 600 400; then won=1; break; fi
    # Pea shooters first; a sunflower every other round, so the purse can reach a pea shooter.
    round=$((round + 1))
    for r in 2 1 3 0 4; do plant 2 1 "$r"; done
    if [ $((round % 2)) -eq 0 ]; then for r in 2 1 3 0 4; do plant 1 0 "$r"; done; fi
    if [ "$round" -gt 6 ]; then for r in 2 1 3 0 4; do plant 2 2 "$r"; done; fi
    shot now
    if parchment 960 700 && parchment 600 400; then won=1; break; fi
done
[ -n "$won" ] || fail "level 1-1 was not won: no award screen"
sleep 2
shot 02-award
parchment 960 700 || fail "the award screen is not shown"
grep -c 'wave meter: weight' "$log" | grep -qx 1 || fail "a second level started before the award screen was left"
read -r cx cy < <(px 960 1010); click "$cx" "$cy"
wait_for 100 sh -c "[ \$(grep -c 'wave meter: weight' '$log') -ge 2 ]" || fail "continue did not start level 1-2"
sleep 6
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
fi
echo "PASS"
