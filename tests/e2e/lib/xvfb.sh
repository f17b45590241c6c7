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
    # A display number with neither a socket nor a lock file (lock files alone are not enough:
    # they have been seen to vanish under a running server), tried in a random order so that
    # scripts started at the same moment seldom pick the same one; a server that finds it taken
    # all the same exits at once, and the next number is tried.
    # E2E_SCREEN (e.g. 1024x768) tries another window shape; E2E_DISPLAYS ("94 84 85") keeps the
    # scripts to the display numbers given, tried in that order (on a machine shared with others).
    local n
    for n in ${E2E_DISPLAYS:-$(shuf -i 90-989 -n 30)}; do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 "${E2E_SCREEN:-1280x720}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        export DISPLAY=":$n"
        if wait_for 100 xdotool getmouselocation; then
            sleep 0.3
            kill -0 "$xvfb_pid" 2>/dev/null && return 0
        fi
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=""
    done
    echo "FAIL: Xvfb did not start"
    cat "$work/xvfb.log"
    exit 1
}
