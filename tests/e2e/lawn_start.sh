#!/usr/bin/env bash
# The lawn binary runs a few frames on the offscreen driver and exits 0; without any display it
# says so clearly and exits non-zero.
set -u
build="${1:?usage: lawn_start.sh <build-dir>}"
lawn="$build/lawn"
[ -x "$lawn" ] || { echo "FAIL: $lawn not built"; exit 1; }

SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy timeout 30 "$lawn" --frames 3
rc=$?
[ $rc -eq 0 ] || { echo "FAIL: lawn --frames 3 exited $rc"; exit 1; }

err=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 30 "$lawn" --frames 3 2>&1 >/dev/null)
rc=$?
[ $rc -ne 0 ] || { echo "FAIL: lawn without a display exited 0"; exit 1; }
echo "$err" | grep -q "cannot open a display" || { echo "FAIL: unclear message: $err"; exit 1; }

err=$(SDL_VIDEODRIVER=offscreen timeout 30 "$lawn" --frames abc 2>&1)
rc=$?
[ $rc -eq 2 ] && echo "$err" | grep -q "positive whole number" || { echo "FAIL: bad --frames accepted ($rc): $err"; exit 1; }
echo "PASS"
