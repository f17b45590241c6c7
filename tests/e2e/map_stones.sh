#!/usr/bin/env bash
# The waystones beside the garden path in a real window under a private Xvfb, driven with the
# mouse alone: on a new profile the swamp stone lights under the pointer with its padlock on,
# a press shows the map picker's locked board and opens nothing; the yard stone opens the level
# selector on level 1-1 and its close button shuts it. Then a profile that has opened the swamp:
# no padlock, and the swamp stone opens the selector on the swamp world's first level. The
# game's log lines give what happened. With SHOTS=<folder> every stage is also saved there.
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

# The stones' faces (world points, the camera at the menu) and the selector's close button.
yard_px() { wpx -1.35 -32.1 0 -30; }
swamp_px() { wpx 1.44 -32.25 0 -30; }
close_px() { px 1563 198; }
opened() { grep -ac 'level selector: open' "$log"; }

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
[ "$(opened)" -eq 0 ] || fail "the swamp stone of a new profile opened the level selector"

# --- the yard stone opens the first world's levels on 1-1; the close button shuts them
read -r yx yy < <(yard_px)
click "$yx" "$yy"
wait_for 30 grep -aq 'way stone 1: world open' "$log" || fail "the yard stone did not lead into the first world"
wait_for 30 grep -aq 'level selector: open' "$log" || fail "the yard stone did not open the level selector"
sleep 0.6
shot 04-yard-selector
read -r x y < <(close_px)
click "$x" "$y"
sleep 0.5
# The selector is shut again: the yard stone under the pointer takes a press once more.
click "$yx" "$yy"
wait_for 30 test "$(opened)" -ge 2 || fail "the level selector did not close, or the yard stone did not open it again"
read -r x y < <(close_px)
click "$x" "$y"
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
wait_for 30 grep -aq 'level selector: open' "$log" || fail "the swamp stone did not open the level selector"
sleep 0.6
shot 06-swamp-selector
read -r x y < <(close_px)
click "$x" "$y"
sleep 0.8
shot 07-swamp-board
alive || fail "the game ended"
echo "PASS"
