#!/usr/bin/env bash
# Frames a second, cores and resident memory of the game in a battle: level 1-1 in a real window
# under a private Xvfb (the software renderer, as on a machine without a graphics card), opened
# from the map on a new profile with the sunflower and the pea shooter, measured once zombies
# walk. Prints one line a measurement: the frames stepped and drawn a second (the game's own
# count, LAWN_FPS_LOG, with the mean milliseconds of a frame's step, draw and present), the
# cores of the `lawn_probe` process (user + system, all threads; the X server's share is not
# counted), its threads and its resident memory.
#
#   tools/battle_cpu.sh [build-dir] [seconds] [rounds]     defaults: build/release, 10, 1
#
# E2E_SCREEN=1920x1080 sets the window (default 1280x720); E2E_DISPLAYS keeps the server to the
# display numbers given. The environment passes through (LAWN_SOFT_RASTER=0 draws through SDL,
# LAWN_RASTER_THREADS sets the drawing threads); SHOTS=<folder> keeps the window after each
# round as a PNG. PLANT=1 plants pea shooters while it waits, so
# shots fly as the zombies walk. KEEP_LOG=<file> keeps the game's log. LEVEL=1-10 (HARD=1 for its hard side) plays that level instead,
# on a new profile raised to it, with the scripted defence at the plants (tools/windowplay, built
# with LAWN_BUILD_TOOLS); AFTER=<s> lets the fight run that long before the first round, and the
# rounds follow each other, so `LEVEL=1-10 AFTER=60 tools/battle_cpu.sh build/release 30 10`
# measures five minutes of it from its first minute on.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build="${1:-$here/../build/release}"
seconds="${2:-10}"
rounds="${3:-1}"
level="${LEVEL:-}"
if [ -n "$level" ]; then
    [ -x "$build/windowplay" ] || { echo "FAIL: $build/windowplay not built (LAWN_BUILD_TOOLS=ON)"; exit 1; }
else
    lawn="$build/lawn_probe"
    [ -x "$lawn" ] || lawn="$build/lawn"  # older trees carry the probe in the game itself
    [ -x "$lawn" ] || { echo "FAIL: $lawn not built (cmake --build --preset release --target lawn_probe)"; exit 1; }
fi
command -v xdotool >/dev/null || { echo "FAIL: xdotool missing"; exit 1; }
source "$here/../tests/e2e/lib/xvfb.sh"
e2e_start_xvfb
[ -n "$level" ] && { source "$here/../tests/e2e/lib/level.sh"; windowplay_lawn "$build" "$level" "${HARD:+hard}"; }
shots="${SHOTS:-}"  # a folder: the window is kept there as battle-<round>.png after each round
[ -n "$shots" ] && mkdir -p "$shots"
export LAWN_FPS_LOG=1
source "$here/../tests/e2e/lib/battle.sh"
tick=$(getconf CLK_TCK)

cpu_ticks() {  # user + system clock ticks of $prog_pid so far (fields 14 and 15 of stat)
    local rest
    rest=$(sed 's/^.*) //' "/proc/$prog_pid/stat") || return 1
    set -- $rest
    echo $(( ${12} + ${13} ))
}

launch_lawn Cpu
if [ -n "$level" ]; then
    open_raised_level "$level" "${HARD:+hard}"
    pick_cards "${cards[@]}"
else
    open_level_1_1
    choose_cards SunFlower PeaShooter
fi
start_fight
# Until a zombie walks (the first comes some seconds into the fight).
for _ in $(seq 600); do
    read_board
    [ "${#walkers[@]}" -gt 0 ] && break
    [ "${PLANT:-0}" = 1 ] && { collect; plant 2 1 2; }
    alive || fail "the game ended before a zombie came"
    sleep 0.1
done
[ "${#walkers[@]}" -gt 0 ] || fail "no zombie walked within a minute"
sleep "${AFTER:-2}"
for round in $(seq "$rounds"); do
    alive || fail "the game ended (the level won or lost) before round $round"
    t0=$(date +%s.%N); c0=$(cpu_ticks) || fail "lawn ended"
    f0=$(grep -ac '^fps:' "$log")
    sleep "$seconds"
    t1=$(date +%s.%N); c1=$(cpu_ticks) || fail "lawn ended"
    rss=$(awk '/^VmRSS/ { print int($2 / 1024) }' "/proc/$prog_pid/status")
    threads=$(ls "/proc/$prog_pid/task" | wc -l)
    read -r stepped drawn ms < <(grep -a '^fps:' "$log" | tail -n +$((f0 + 1)) |
        awk '{ s += $2; d += $4; a += $8; b += $11; c += $14; n++ }
             END { if (n) printf "%.1f %.1f %.2f/%.2f/%.2f\n", s / n, d / n, a / n, b / n, c / n; else print "0 0 -" }')
    read_board
    zombies=0
    for lane in "${!walkers[@]}"; do zombies=$((zombies + walkers[$lane])); done
    awk -v c=$((c1 - c0)) -v k="$tick" -v a="$t0" -v b="$t1" -v s="$stepped" -v d="$drawn" \
        -v n="$threads" -v m="$rss" -v r="$round" -v w="${WIDTH}x${HEIGHT}" -v z="$zombies" -v p="${#standing[@]}" -v ms="$ms" \
        'BEGIN { printf "%s round %d: %s fps stepped, %s drawn, %.2f cores (%d threads), %d MB resident; %d zombies, %d plants; ms a frame step/draw/present %s\n", w, r, s, d, c / k / (b - a), n, m, z, p, ms }'
    shot "battle-$round"
done
if [ -n "${STRACE_OUT:-}" ]; then  # the system calls of a stretch, for counting frames of builds without LAWN_FPS_LOG
    timeout "$seconds" strace -f -c -p "$prog_pid" -o "$STRACE_OUT" >/dev/null 2>&1
fi
grep -m1 'renderer:' "$log" | sed 's/^/  /'
[ -n "${KEEP_LOG:-}" ] && cp "$log" "$KEEP_LOG"
exit 0
