#!/usr/bin/env bash
# The adventure in a real window under a private Xvfb, driven with xdotool: a new profile, the
# swamp world's stone shows it closed, the map picker's board opens the level selector, the start
# button starts level 1-1 on easy and the camera shows the yard with the wave meter built; the
# sunflower and the pea shooter are chosen, the fight starts, a sunflower is planted, sun is
# collected by sweeping the lawn and a pea shooter is placed when the sun allows.
# With SHOTS=<folder> every stage is also saved there as a PNG.
set -u
build="${1:?usage: battle_adventure.sh <build-dir>}"
lawn="$build/lawn"
[ -x "$lawn" ] || { echo "FAIL: $lawn not built"; exit 1; }
source "$(dirname "$0")/lib/xvfb.sh"
e2e_start_xvfb

export XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_DATA_HOME"
saves="$XDG_DATA_HOME/LawnDefence/LawnDefence/saves"
shots="${SHOTS:-}"
[ -n "$shots" ] && mkdir -p "$shots"

alive() { kill -0 "$prog_pid" 2>/dev/null; }
fail() {
    echo "FAIL: $1"
    tail -60 "$work/run.log"
    exit 1
}
shot() {  # shot <name>: the window as a PNG, when asked for
    [ -n "$shots" ] || return 0
    command -v import >/dev/null && import -window root "$shots/$1.png" 2>/dev/null
}

SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
    "$lawn" --frames 60000 >"$work/run.log" 2>&1 &
prog_pid=$!
wait_for 200 xdotool search --pid "$prog_pid" || fail "no window"
wid=$(xdotool search --pid "$prog_pid" | tail -1)
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid" 2>/dev/null
eval "$(xdotool getwindowgeometry --shell "$wid")"  # WIDTH, HEIGHT, X, Y
[ "${WIDTH:-0}" -gt 0 ] || fail "no window size"

source "$(dirname "$0")/lib/window.sh"

# --- a new profile
sleep 2
xdotool type --delay 60 "Gardener"
sleep 0.3
xdotool key Return
wait_for 100 test -s "$saves/Gardener/Pinfo.kvd" || fail "the profile was not written"
sleep 1.5
shot 01-menu

# --- the swamp world is not open: its stone shows the lock and the board does not open
read -r bx by < <(wpx -4.6 -29.8 0 -30)
read -r wx wy < <(wpx -3.15 -32.05 0 -30)
click "$wx" "$wy"
shot 02-swamp-locked
click "$bx" "$by"
grep -q 'level selector: open' "$work/run.log" && fail "the board of a closed world opened the level selector"

# --- back on the first world, the board opens the level selector on level 1-1
read -r yx yy < <(wpx -6.05 -32.05 0 -30)
click "$yx" "$yy"
click "$bx" "$by"
sleep 0.6
shot 03-selector
grep -q 'level selector: open' "$work/run.log" || fail "the board did not open the level selector"

# --- the start button starts level 1-1 on easy: the camera shows the yard, the wave meter is built
read -r sx sy < <(px 1437 779)
click "$sx" "$sy"
wait_for 50 grep -q 'level selector: start 10001 easy' "$work/run.log" || fail "the start button did not start level 1-1"
wait_for 50 grep -q 'wave meter: weight 22' "$work/run.log" || fail "level 1-1 built no wave meter of weight 22"
sleep 3
shot 04-preview

# --- pick the sunflower and the pea shooter once the chooser has slid in, start the fight. The
# chooser stops beside the bank, a little further left or right as the bank slides in; these four
# points meet the two cards in either place (a second press on a chosen card does nothing, the
# third card is locked).
sleep 3
for x in 164 246 268 354; do
    read -r cx cy < <(px "$x" 410)
    click "$cx" "$cy"
    sleep 1.2
done
alive || fail "the game ended while choosing cards"
shot 05-cards
read -r cx cy < <(px 520 904); click "$cx" "$cy"
sleep 7
shot 06-fight

# Window pixels of the centre of lawn cell (column 0..8, row 0..4) while the fight is on.
cell() { px "$(awk -v c="$1" 'BEGIN { print 672 + 122.7 * (c + 0.5) }')" \
            "$(awk -v r="$2" 'BEGIN { print 240 + 148 * (r + 0.5) }')"; }
plant() {  # plant <bank slot 1..> <column> <row>
    read -r px_ py_ < <(px "$(awk -v s="$1" 'BEGIN { print 214 + 84 * (s - 1) }')" 76)
    click "$px_" "$py_"
    read -r px_ py_ < <(cell "$2" "$3")
    click "$px_" "$py_"
}
sweep() {  # clicks over the lawn: whatever sun lies there is collected
    local x y
    for y in $(seq 270 70 960); do
        for x in $(seq 690 70 1770); do
            read -r px_ py_ < <(px "$x" "$y")
            xdotool mousemove --window "$wid" "$px_" "$py_"
            sleep 0.03  # a frame with the pointer there before the press
            xdotool click 1
        done
    done
}
plant 1 0 2
sleep 1
shot 07-sunflower
for i in 1 2; do sweep; sleep 2; done
alive || fail "the game ended while collecting sun"
shot 08-sun
plant 2 1 2
sleep 1
shot 09-peashooter
alive || fail "the game ended in the fight"
echo "PASS"
