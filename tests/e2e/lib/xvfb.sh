# Shared set-up of the end-to-end scripts: a private Xvfb on a free display, a work folder, and
# cleanup of both (plus the program under test, whose pid goes in $prog_pid) on exit.
# Source it, then call e2e_start_xvfb.

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool missing (scripts/install-deps.sh installs it)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
prog_pid=""
e2e_cleanup() {
    [ -n "$prog_pid" ] && kill "$prog_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap e2e_cleanup EXIT

wait_for() {  # wait_for <tenths of a second> <command...>
    local tries=$1; shift
    for _ in $(seq "$tries"); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

e2e_start_xvfb() {
    # Xvfb takes a free display number itself and writes it once it accepts connections, so
    # scripts started at the same moment never race for one.
    # E2E_SCREEN (e.g. 1024x768) tries another window shape.
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x720}x24" -nolisten tcp \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_for 100 grep -q '[0-9]' "$work/display" || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
    export DISPLAY=":$(tr -dc '0-9' <"$work/display")"
    wait_for 100 xdotool getmouselocation || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
}
