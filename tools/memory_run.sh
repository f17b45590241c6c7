#!/usr/bin/env bash
# Resident memory of the game in a real window under a private Xvfb, driven with xdotool: the
# menu of a new profile, level 1-1 played for a while (suns picked up, pea shooters in the lanes
# zombies walk, sunflowers behind), back to the menu through the settings panel, and a second
# battle and menu after it. Prints VmRSS (and its high-water mark VmHWM) of `lawn_probe` at each
# stage and every 30 s of the fights.
#
#   tools/memory_run.sh [build-dir] [minutes of the first fight]     defaults: build/release, 10
#
# E2E_SCREEN=1920x1080 (default 1280x720) is the window's shape; E2E_DISPLAYS="67" keeps Xvfb on
# the display numbers given. LEVEL2=0 leaves the second battle out; MINUTES2 (default 2) is the
# most it lasts. The environment passes
# through (LAWN_RENDERER, XDG_CACHE_HOME for the art cache; LAWN_MEM_LOG=1 makes the game log
# what its render stores hold every 500 drawn frames). KEEP_LOG=<file> keeps the game's log.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build="${1:-$here/../build/release}"
minutes="${2:-10}"
lawn="$build/lawn_probe"
[ -x "$lawn" ] || { echo "FAIL: $lawn not built (cmake --build --preset release --target lawn_probe)"; exit 1; }
export E2E_SCREEN="${E2E_SCREEN:-1280x720}"
source "$here/../tests/e2e/lib/xvfb.sh"
e2e_start_xvfb
shots="${SHOTS:-}"
[ -n "$shots" ] && mkdir -p "$shots"
source "$here/../tests/e2e/lib/battle.sh"

rss() {  # rss <label>: VmRSS and VmHWM of the game now, in MB
    local r h
    r=$(awk '/^VmRSS/ { print int($2 / 1024) }' "/proc/$prog_pid/status" 2>/dev/null)
    h=$(awk '/^VmHWM/ { print int($2 / 1024) }' "/proc/$prog_pid/status" 2>/dev/null)
    printf '%-28s %5s MB resident (peak %s MB)\n' "$1" "${r:-?}" "${h:-?}"
    # With LAWN_MEM_LOG, the game's own last count of its stores beside it.
    [ -n "${LAWN_MEM_LOG:-}" ] && grep -a '^memory:' "$log" | tail -1 | sed 's/^/    /'
    return 0
}

# The shooters and sunflowers most wanted, as in the won battle of the window runs.
has() { [ -n "${standing[$1]:-}" ]; }
wish() {
    local r c
    for r in "${!walkers[@]}"; do has "PeaShooter 1 $r" || { echo "2 1 $r"; return; }; done
    for r in 2 1 3; do has "SunFlower 0 $r" || { echo "1 0 $r"; return; }; done
    for r in 0 4; do has "SunFlower 0 $r" || { echo "1 0 $r"; return; }; done
    for c in 1 2; do for r in 2 1 3 0 4; do has "PeaShooter $c $r" || { echo "2 $c $r"; return; }; done; done
    for r in "${!walkers[@]}"; do has "PeaShooter 3 $r" || { echo "2 3 $r"; return; }; done
}

# fight <label> <seconds>: plays the started fight for that long (or until it is won or lost).
fight() {
    local until=$((SECONDS + $2)) next=$((SECONDS + 30)) want rewards
    rewards=$(probe_count "reward at")
    while [ "$SECONDS" -lt "$until" ]; do
        alive || fail "the game ended in the fight"
        collect
        probe_at_least $((rewards + 1)) "reward at" && { rss "$1 won"; return; }
        read_board
        want=$(wish)
        if [ -n "$want" ]; then
            set -- "$1" "$2" $want
            cost=50; [ "$3" = 2 ] && cost=100
            [ "$(sun_now)" -ge "$cost" ] && plant "$3" "$4" "$5"
        fi
        if [ "$SECONDS" -ge "$next" ]; then rss "$1 $((SECONDS - start_s)) s"; next=$((SECONDS + 30)); fi
        sleep 0.2
    done
}

# to_menu: the settings panel (Escape), its button back to the main menu, and yes.
to_menu() {
    local x y before asked
    before=$(probe_count "set panel back to menu")
    asked=$(probe_count "confirm .* yes at")
    xdotool key Escape
    wait_for 50 probe_at_least $((before + 1)) "set panel back to menu" || fail "the settings panel did not open"
    read -r x y < <(probe_at "set panel back to menu"); click "$x" "$y"
    wait_for 30 probe_at_least $((asked + 1)) "confirm .* yes at" || fail "no confirmation to leave"
    sleep 0.5
    read -r x y < <(grep -a "probe: confirm .* yes at" "$log" | tail -1 | sed -E 's/.* at (-?[0-9]+) (-?[0-9]+).*/\1 \2/')
    click "$x" "$y"
    # What the battle used goes a second after the menu settles (before, after 10 s unused).
    sleep 3
    rss "$1, 3 s after"
    sleep 12
}

launch_lawn Memo
sleep 3
rss "menu"
# The menu's own figure once its sheens and clouds have all been shown.
sleep 17
rss "menu, 20 s"
# And as old as the menu after a battle is at its last figure.
sleep 20
rss "menu, 40 s"
shot mem-menu
open_level_1_1
choose_cards SunFlower PeaShooter
start_fight
suns_done=$(probe_count "sun at")
start_s=$SECONDS
rss "1-1 fight starts"
fight "1-1" $((minutes * 60))
shot mem-fight
rss "1-1 after $((SECONDS - start_s)) s"
to_menu "menu after a battle"
shot mem-menu-2
rss "menu after a battle, 15 s"
# The same menu at the first menu's ages: compared at the same age, its sheens' frames held alike.
sleep 5
rss "menu after a battle, 20 s"
sleep 20
rss "menu after a battle, 40 s"
if [ "${LEVEL2:-1}" != 0 ]; then
    chooser_times=$(( $(probe_count "chooser start at") + 1 ))
    open_level_1_1
    choose_cards SunFlower PeaShooter
    start_fight
    suns_done=$(probe_count "sun at")
    start_s=$SECONDS
    fight "1-1 again" $((${MINUTES2:-2} * 60))
    rss "1-1 again after $((SECONDS - start_s)) s"
    to_menu "menu after two battles"
    rss "menu after two battles, 15 s"
fi
[ -n "${KEEP_LOG:-}" ] && cp "$log" "$KEEP_LOG"
echo "DONE"
