#!/usr/bin/env bash
# CPU the game uses while nobody touches it: starts the built `lawn` under a private Xvfb with an
# empty data folder, measures the first-start dialog, types a name so that a profile exists, starts
# again and measures the start scene's menu. Prints the cores used (CPU seconds per second of wall
# time, user + system, all threads of the process; the X server's own share is not counted).
#
#   tools/idle_cpu.sh [build-dir] [seconds]     defaults: build/release, 10
#
# The environment passes through, so LAWN_RENDERER=software|accelerated (or SDL's own variables)
# measure one path on its own.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build="${1:-$here/../build/release}"
seconds="${2:-10}"
lawn="$build/lawn"
[ -x "$lawn" ] || { echo "FAIL: $lawn not built (cmake --preset release && cmake --build --preset release)"; exit 1; }
source "$here/../tests/e2e/lib/xvfb.sh"
e2e_start_xvfb

export XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_DATA_HOME"
saves="$XDG_DATA_HOME/LawnDefence/LawnDefence/saves"
tick=$(getconf CLK_TCK)

start_lawn() {  # start_lawn <log>
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$lawn" >"$1" 2>&1 &
    prog_pid=$!
    wait_for 200 xdotool search --pid "$prog_pid" || { echo "FAIL: no window"; cat "$1"; exit 1; }
}
stop_lawn() {
    kill -TERM "$prog_pid" 2>/dev/null
    wait_for 100 bash -c "! kill -0 $prog_pid" || kill -KILL "$prog_pid" 2>/dev/null
    wait "$prog_pid" 2>/dev/null
    prog_pid=""
}
cpu_ticks() {  # user + system clock ticks of $prog_pid so far (fields 14 and 15 of stat)
    # The command name (field 2) may hold spaces: cut at its closing parenthesis first.
    local rest
    rest=$(sed 's/^.*) //' "/proc/$prog_pid/stat") || return 1
    set -- $rest
    echo $(( ${12} + ${13} ))
}
measure() {  # measure <label>: cores used over $seconds, after the start-up has settled
    sleep 3
    local t0 c0 t1 c1 threads
    t0=$(date +%s.%N); c0=$(cpu_ticks) || { echo "FAIL: lawn ended"; exit 1; }
    sleep "$seconds"
    t1=$(date +%s.%N); c1=$(cpu_ticks) || { echo "FAIL: lawn ended"; exit 1; }
    threads=$(ls "/proc/$prog_pid/task" | wc -l)
    awk -v l="$1" -v c=$((c1 - c0)) -v k="$tick" -v a="$t0" -v b="$t1" -v n="$threads" \
        'BEGIN { printf "%-7s %.2f cores (%d threads)\n", l ":", c / k / (b - a), n }'
}

# First start: no profile, the new-profile dialog is open.
start_lawn "$work/dialog.log"
measure dialog
grep -m1 '^.*renderer:' "$work/dialog.log" | sed 's/^/  /'
wid=$(xdotool search --pid "$prog_pid" | tail -1)
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid" 2>/dev/null
xdotool type --delay 40 "Idle"
sleep 0.3
xdotool key Return
wait_for 100 test -s "$saves/Idle/Pinfo.kvd" || { echo "FAIL: the profile was not written"; tail "$work/dialog.log"; exit 1; }
stop_lawn

# With a profile: the start scene's menu.
start_lawn "$work/menu.log"
measure menu
stop_lawn
