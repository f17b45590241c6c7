#!/usr/bin/env bash
# First start with an empty data folder under a private Xvfb: the new-profile dialog takes a name
# typed with xdotool and Return, the profile and the settings file appear on disk and the start
# scene shows the name. A second start loads that profile at once, with no dialog.
set -u
build="${1:?usage: first_start.sh <build-dir>}"
lawn="$build/lawn"
[ -x "$lawn" ] || { echo "FAIL: $lawn not built"; exit 1; }
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool missing (scripts/install-deps.sh installs it)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
lawn_pid=""
cleanup() {
    [ -n "$lawn_pid" ] && kill "$lawn_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

num=""
for n in $(seq 90 190); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then num=$n; break; fi
done
[ -n "$num" ] || { echo "FAIL: no free X display number"; exit 1; }
export DISPLAY=":$num"
Xvfb "$DISPLAY" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!

wait_for() {  # wait_for <tenths of a second> <command...>
    local tries=$1; shift
    for _ in $(seq "$tries"); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
wait_for 100 xdotool getmouselocation || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

export XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_DATA_HOME"
saves="$XDG_DATA_HOME/LawnDefence/LawnDefence/saves"
run_lawn() {  # run_lawn <log file>: starts the game in the background
    SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$lawn" --frames 6000 >"$1" 2>&1 &
    lawn_pid=$!
}
stop_lawn() {  # asks the game to close (SDL turns SIGTERM into a quit) and waits for it
    kill -TERM "$lawn_pid" 2>/dev/null
    wait_for 100 bash -c "! kill -0 $lawn_pid" || kill -KILL "$lawn_pid" 2>/dev/null
    wait "$lawn_pid" 2>/dev/null
    lawn_pid=""
}
fail() {
    echo "FAIL: $1"
    for f in "$work"/run*.log; do echo "--- $f"; tail -40 "$f"; done
    exit 1
}

# --- first start: empty data folder -> the new-profile dialog
run_lawn "$work/run1.log"
wait_for 200 xdotool search --pid "$lawn_pid" || fail "no window"
wid=$(xdotool search --pid "$lawn_pid" | tail -1)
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
