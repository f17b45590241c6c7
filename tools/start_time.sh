#!/usr/bin/env bash
# Time from starting the game to its first presented frame, in a real window under a private Xvfb.
# A small library preloaded into the game (tools/first_frame/present_clock.c, built here with cc)
# notes when SDL_RenderPresent is first called, so any build can be measured unchanged. Each
# round starts from an empty data folder and an empty art cache ($XDG_CACHE_HOME points into the
# round's folder) and times, with `lawn --frames 1`:
#   first   the very first start: no profile (the new-profile dialog over the menu), no art cache
#   again   the same once more (the art cache now holds the dialog's pictures)
#   menu    with a profile (typed into the dialog in between): the start scene's menu
#   cold    the menu with the art cache emptied again
# and prints the milliseconds to the first present and the CPU seconds of the whole run.
#
#   tools/start_time.sh [build-dir] [rounds]     defaults: build/release, 3
#
# E2E_SCREEN=1920x1080 (default 1280x720) is the screen's size; at 1920x1080 the settings file
# asks for full screen, so the first frame is drawn at that size. E2E_DISPLAYS="67" keeps Xvfb on
# the display numbers given.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build="${1:-$here/../build/release}"
rounds="${2:-3}"
lawn="$build/lawn"
[ -x "$lawn" ] || { echo "FAIL: $lawn not built"; exit 1; }
export E2E_SCREEN="${E2E_SCREEN:-1280x720}"
source "$here/../tests/e2e/lib/xvfb.sh"
e2e_start_xvfb
shim="$work/present_clock.so"
cc -shared -fPIC -O2 -o "$shim" "$here/first_frame/present_clock.c" -ldl || { echo "FAIL: cc"; exit 1; }
full=false
[ "$E2E_SCREEN" != "1280x720" ] && full=true

once() {  # once <label>: one run of one frame; prints the label, ms to the first present, CPU s
    local out="$work/once.log"
    LAWN_T0_NS=$(date +%s%N) LD_PRELOAD="$shim" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
        /usr/bin/time -f "cpu %U %S" "$lawn" --frames 1 >"$out" 2>&1
    local ms cpu
    ms=$(sed -nE 's/^present_clock: first frame presented ([0-9.]+) ms.*/\1/p' "$out" | head -1)
    cpu=$(awk '/^cpu / { printf "%.2f", $2 + $3 }' "$out")
    printf '%-6s %7s ms to the first frame, %s s CPU\n' "$1" "${ms:-?}" "${cpu:-?}"
    [ -n "$ms" ] || tail -5 "$out"
}

for round in $(seq "$rounds"); do
    echo "round $round ($E2E_SCREEN)"
    export XDG_DATA_HOME="$work/data-$round" XDG_CACHE_HOME="$work/cache-$round"
    saves="$XDG_DATA_HOME/LawnDefence/LawnDefence/saves"
    mkdir -p "$saves"
    $full && printf '{"lastLoadSavePath":"","bgmVolume":1.0,"soundVolume":1.0,"isFullScreen":true,"isF1080P":true}' \
        >"$saves/Setting.kvd"
    once first
    once again
    # a profile, typed into the dialog
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$lawn" >"$work/profile.log" 2>&1 &
    prog_pid=$!
    wait_for 200 xdotool search --pid "$prog_pid" || { echo "FAIL: no window"; exit 1; }
    sleep 2
    wid=$(xdotool search --pid "$prog_pid" | tail -1)
    xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid" 2>/dev/null
    xdotool type --delay 40 "Clock"
    sleep 0.3
    xdotool key Return
    wait_for 100 test -s "$saves/Clock/Pinfo.kvd" || { echo "FAIL: the profile was not written"; exit 1; }
    sleep 1
    kill -TERM "$prog_pid"; wait "$prog_pid" 2>/dev/null; prog_pid=""
    $full && sed -i 's/"isFullScreen":false/"isFullScreen":true/' "$saves/Setting.kvd"
    once menu
    rm -rf "$XDG_CACHE_HOME"
    once cold
done
