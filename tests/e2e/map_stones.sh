#!/usr/bin/env bash
# The waystones beside the garden path in a real window under a private Xvfb, driven with the
# mouse alone: on a new profile the swamp stone lights under the pointer with its padlock on,
# a press shows the map picker's locked board; the yard stone chooses the first world again and
# opens the board. Then a profile that has opened the swamp: no padlock, and the swamp stone
# chooses the swamp world with the board open. The game's log lines give what happened. With SHOTS=<folder> every stage is also saved there.
set -u
build="${1:?usage: map_stones.sh <build-dir>}"
lawn="$build/lawn_probe"
maker="$build/SwampProfile"
[ -x "$lawn" ] || { echo "FAIL: $lawn not built"; exit 1; }
[ -x "$maker" ] || { echo "FAIL: $maker not built"; exit 1; }
source "$(dirname "$0")/lib/xvfb.sh"
e2e_start_xvfb

shots="${SHOTS:-}"
[ -n "$shots" ] && mkdir -p "$shots"
source "$(dirname "$0")/lib/battle.sh"

# The stones' faces (world points, the camera at the menu).
yard_px() { wpx -1.35 -32.1 0 -30; }
swamp_px() { wpx 1.44 -32.25 0 -30; }

# --- a new profile: the swamp is shut
launch_lawn Walker
shot 01-menu
read -r sx sy < <(swamp_px)
xdotool mousemove --window "$wid" "$sx" "$sy"
sleep 0.5
shot 02-swamp-hover
click "$sx" "$sy"
wait_for 30 grep -aq 'way stone 2: world closed' "$log" || fail "the swamp stone of a new profile was not refused"
sleep 0.5
shot 03-swamp-shut

# --- the yard stone chooses the first world again, with its board open
read -r yx yy < <(yard_px)
click "$yx" "$yy"
wait_for 30 grep -aq 'way stone 1: world open' "$log" || fail "the yard stone did not choose the first world"
sleep 0.6
shot 04-yard-board
kill "$prog_pid" 2>/dev/null
wait "$prog_pid" 2>/dev/null

# --- a profile that has opened the swamp: no padlock, the swamp stone opens world 2
export XDG_DATA_HOME="$work/data-swamp"
mkdir -p "$XDG_DATA_HOME"
SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
    "$maker" Paddler 10034 >"$work/maker.log" 2>&1 || { cat "$work/maker.log"; echo "FAIL: no profile made"; exit 1; }
start_game "$work/run-swamp.log"
wait_for 100 grep -aq 'start scene: player Paddler!' "$log" || fail "the profile with the swamp open was not loaded"
sleep 2
read -r sx sy < <(swamp_px)
xdotool mousemove --window "$wid" "$sx" "$sy"
sleep 0.5
shot 05-swamp-open-hover
click "$sx" "$sy"
wait_for 30 grep -aq 'way stone 2: world open' "$log" || fail "the swamp stone of an opened swamp did not lead in"
sleep 0.8
shot 06-swamp-board
alive || fail "the game ended"
echo "PASS"
