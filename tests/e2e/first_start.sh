#!/usr/bin/env bash
# First start with an empty data folder under a private Xvfb: the new-profile dialog takes a name
# typed with xdotool and Return, the profile and the settings file appear on disk and the start
# scene shows the name. A second start loads that profile at once, with no dialog.
set -u
build="${1:?usage: first_start.sh <build-dir>}"
lawn="$build/lawn"
[ -x "$lawn" ] || { echo "FAIL: $lawn not built"; exit 1; }
source "$(dirname "$0")/lib/xvfb.sh"
e2e_start_xvfb

export XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_DATA_HOME"
saves="$XDG_DATA_HOME/LawnDefence/LawnDefence/saves"
run_lawn() {  # run_lawn <log file>: starts the game in the background
    SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$lawn" --frames 6000 >"$1" 2>&1 &
    prog_pid=$!
}
stop_lawn() {  # asks the game to close (SDL turns SIGTERM into a quit) and waits for it
    kill -TERM "$prog_pid" 2>/dev/null
    wait_for 100 bash -c "! kill -0 $prog_pid" || kill -KILL "$prog_pid" 2>/dev/null
    wait "$prog_pid" 2>/dev/null
    prog_pid=""
}
fail() {
    echo "FAIL: $1"
    for f in "$work"/run*.log; do echo "--- $f"; tail -40 "$f"; done
    exit 1
}

# --- first start: empty data folder -> the new-profile dialog
run_lawn "$work/run1.log"
wait_for 200 xdotool search --pid "$prog_pid" || fail "no window"
wid=$(xdotool search --pid "$prog_pid" | tail -1)
sleep 2  # the first frames: the game finds no profile and opens the dialog
[ -e "$saves/Gardener/Pinfo.kvd" ] && fail "profile exists before anything was typed"
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid" 2>/dev/null
xdotool type --delay 60 "Gardener"
sleep 0.3
xdotool key Return
wait_for 100 test -s "$saves/Gardener/Pinfo.kvd" || fail "saves/Gardener/Pinfo.kvd was not written"
wait_for 50 test -s "$saves/Setting.kvd" || fail "saves/Setting.kvd was not written"
grep -q 'Gardener' "$saves/Setting.kvd" || fail "Setting.kvd does not name the profile folder: $(cat "$saves/Setting.kvd")"
wait_for 50 grep -q 'start scene: player Gardener!' "$work/run1.log" || fail "the start scene does not show the name"
stop_lawn

# --- second start: the profile loads directly
before=$(ls "$saves")
run_lawn "$work/run2.log"
wait_for 200 grep -q 'start scene: player Gardener!' "$work/run2.log" || fail "second start did not load the profile"
sleep 1
stop_lawn
after=$(ls "$saves")
[ "$before" = "$after" ] || fail "second start changed the saves folder: $before -> $after"
grep -q 'no profile' "$work/run2.log" && fail "second start looked for a new profile"
echo "PASS"
