#!/usr/bin/env bash
# Full screen from the settings file on an X server with no window manager (a private Xvfb of a
# size the game never picks itself): the window covers the whole screen at once, and the menu is
# drawn over all of it, not in a window left at its windowed size in the middle.
set -u
build="${1:?usage: full_screen.sh <build-dir>}"
lawn="$build/lawn"
[ -x "$lawn" ] || { echo "FAIL: $lawn not built"; exit 1; }
export E2E_SCREEN=1600x900
source "$(dirname "$0")/lib/xvfb.sh"
e2e_start_xvfb
command -v xwininfo >/dev/null || { echo "FAIL: xwininfo missing (scripts/install-deps.sh installs x11-utils)"; exit 1; }

export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
saves="$XDG_DATA_HOME/LawnDefence/LawnDefence/saves"
mkdir -p "$saves"
printf '{"lastLoadSavePath":"","bgmVolume":1.0,"soundVolume":1.0,"isFullScreen":true,"isF1080P":false}' \
    >"$saves/Setting.kvd"
fail() {
    echo "FAIL: $1"
    tail -20 "$work/run.log"
    exit 1
}
SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$lawn" --frames 3000 >"$work/run.log" 2>&1 &
prog_pid=$!
wait_for 200 xdotool search --pid "$prog_pid" || fail "no window"
wid=$(xdotool search --pid "$prog_pid" | tail -1)
geometry() { xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}'; }
for _ in $(seq 100); do
    [ "$(geometry)" = "1600x900+0+0" ] && break
    sleep 0.1
done
[ "$(geometry)" = "1600x900+0+0" ] || fail "the window is $(geometry), not the screen's 1600x900+0+0"
sleep 1
# The menu reaches the screen's corners (the clear colour is black; the backdrop is not).
shot="$work/shot.png"
import -window root "$shot" 2>/dev/null || fail "no screenshot (imagemagick's import)"
for at in 2,2 1597,2 2,897 1597,897; do
    px=$(convert "$shot" -format "%[pixel:p{$at}]" info: 2>/dev/null)
    case "$px" in
        *"(0,0,0)"* | black | "") fail "the screen is black at $at ($px): the frame does not cover it" ;;
    esac
done
echo "PASS"
