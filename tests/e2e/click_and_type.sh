#!/usr/bin/env bash
# Starts ClickAndType under a private Xvfb, clicks the world collider and the button, types into
# the input field with xdotool and checks what the program reports.
set -u
build="${1:?usage: click_and_type.sh <build-dir>}"
prog="$build/ClickAndType"
[ -x "$prog" ] || { echo "FAIL: $prog not built"; exit 1; }
source "$(dirname "$0")/lib/xvfb.sh"
e2e_start_xvfb

SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$prog" >"$work/out.txt" 2>"$work/err.txt" &
prog_pid=$!

wait_for 100 xdotool search --name '^ClickAndType$' || { echo "FAIL: no window"; cat "$work/err.txt"; exit 1; }
wid=$(xdotool search --name '^ClickAndType$' | head -1)
wait_for 100 grep -q '^target field' "$work/out.txt" || { echo "FAIL: no targets"; cat "$work/out.txt" "$work/err.txt"; exit 1; }

at() { grep "^target $1 " "$work/out.txt" | head -1 | cut -d' ' -f3-; }
click() {
    # shellcheck disable=SC2046
    xdotool mousemove --window "$wid" $(at "$1")
    sleep 0.2
    xdotool click 1
    sleep 0.3
}
click collider
click button
click field
xdotool type --delay 50 "hello lawn"
sleep 0.2
xdotool key Return

wait_for 100 grep -q '^submitted:' "$work/out.txt"
wait "$prog_pid"
rc=$?
prog_pid=""

out=$(cat "$work/out.txt")
fail=0
grep -qx 'collider clicked' <<<"$out" || { echo "FAIL: collider click not seen"; fail=1; }
grep -qx 'button clicked' <<<"$out" || { echo "FAIL: button click not seen"; fail=1; }
grep -qx 'submitted: hello lawn' <<<"$out" || { echo "FAIL: typed text not seen"; fail=1; }
[ "$rc" -eq 0 ] || { echo "FAIL: program exited $rc"; fail=1; }
if [ $fail -ne 0 ]; then
    echo "--- program output"; echo "$out"; echo "--- stderr"; cat "$work/err.txt"
    exit 1
fi
echo "PASS"
