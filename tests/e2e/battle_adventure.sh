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

log="$work/run.log"
LAWN_TEST_LOG=1 SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
    "$lawn" --frames 60000 >"$work/run.log" 2>&1 &
prog_pid=$!
wait_for 200 xdotool search --pid "$prog_pid" || fail "no window"
wid=$(xdotool search --pid "$prog_pid" | tail -1)
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid" 2>/dev/null
if [ -n "${E2E_SCREEN:-}" ]; then  # the window fills the screen of the shape asked for
    xdotool windowmove "$wid" 0 0 windowsize "$wid" "${E2E_SCREEN%x*}" "${E2E_SCREEN#*x}" 2>/dev/null
    sleep 1
fi
eval "$(xdotool getwindowgeometry --shell "$wid")"  # WIDTH, HEIGHT, X, Y
[ "${WIDTH:-0}" -gt 0 ] || fail "no window size"

source "$(dirname "$0")/lib/window.sh"
source "$(dirname "$0")/lib/probe.sh"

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

# --- pick the sunflower and the pea shooter once the chooser has come to rest beside the bank
# (where that is depends on the window's shape: the game's probe lines give the cards' places),
# check what the bank holds, start the fight.
probe_wait 150 "chooser start at" || fail "the chooser did not come to rest"
for kind in SunFlower PeaShooter; do
    read -r cx cy < <(probe_at "chooser card $kind")
    [ -n "${cx:-}" ] || fail "the chooser shows no $kind card"
    click "$cx" "$cy"
    sleep 1.2
done
alive || fail "the game ended while choosing cards"
shot 05-cards
wait_for 30 sh -c "grep -aq 'probe: seed bank \[SunFlower,PeaShooter\]' '$log'" ||
    fail "the bank holds [$(probe_bank)] after picking the sunflower and the pea shooter"
read -r cx cy < <(probe_at "chooser start"); click "$cx" "$cy"
probe_wait 150 "fight starts" || fail "the fight did not start"
sleep 1
shot 06-fight

plant() {  # plant <bank slot 1..> <column> <row>
    local x y
    read -r x y < <(probe_at "slot $1 [A-Za-z]*")
    click "$x" "$y"
    read -r x y < <(probe_at "cell $2 $3")
    click "$x" "$y"
}
# Rests the pointer on every sun that came to rest since the last call: that collects it.
suns_done=0
collect() {
    local x y n
    n=$(probe_count "sun at")
    while read -r x y; do
        xdotool mousemove --window "$wid" "$x" "$y"
        sleep 0.15
    done < <(grep -a "probe: sun at " "$log" | tail -n +$((suns_done + 1)) | sed -E 's/.* at (-?[0-9]+) (-?[0-9]+).*/\1 \2/')
    suns_done=$n
}
sun_now() { grep -a "probe: purse" "$log" | tail -1 | sed -E 's/.*purse ([0-9]+).*/\1/'; }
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
