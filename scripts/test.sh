#!/usr/bin/env bash
# Installs what is missing, then runs the checks CI runs, in five stages. It stops at the first
# stage that fails and names it.
#   format  clang-format 14 over the sources, changing nothing (LAWN_SKIP_FORMAT=1 skips it)
#   werror  GCC debug build with -Werror of everything (the tools and benchmarks only here), then
#           every test but the play-throughs
#   clang   Clang 14 debug build with -Werror of the game and its tests, then every test but the
#           play-throughs, then the readers' bounded fuzz run (scripts/fuzz.sh)
#   asan    AddressSanitizer and UBSan build of the tests and the game, then every test but the
#           play-throughs
#   play    optimised build (-O2) of the game and its tests, then the play-throughs: the level
#           runs (label "play") and the long window runs (label "long"), which start with the
#           first stage after format, in the background, and play beside the others
# Usage: scripts/test.sh [stage...]   (no stage: all five, in that order)
# LAWN_JOBS sets the parallel jobs of the builds and of the tests (default: the machine's cores).
# LAWN_CLEAN_BUILDS=1 deletes each stage's build folder once its tests pass, so at most the play
# build and one other are on disk at a time (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

JOBS=${LAWN_JOBS:-$(nproc)}
ALL_STAGES=(format werror clang asan play)
FORMAT_DIRS=(engine core board plants zombies levels hud frontend net game app tools tests bench)
CLANG_FORMAT=${CLANG_FORMAT:-clang-format-14}

stage_format() {
    if [ "${LAWN_SKIP_FORMAT:-0}" = 1 ]; then
        echo "format: skipped (LAWN_SKIP_FORMAT=1)"
        return 0
    fi
    local dirs=() d
    for d in "${FORMAT_DIRS[@]}"; do [ -d "$d" ] && dirs+=("$d"); done
    # Every .h and .cpp under the source folders; the check prints each file it would change.
    find "${dirs[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
        xargs -0 -n 50 -P "$JOBS" "$CLANG_FORMAT" --dry-run --Werror --style=file
}

# build_and_test PRESET [TARGETS] [CTEST ARGS...]: TARGETS is a space-separated list ("" builds
# every target the preset configures).
build_and_test() {
    local preset=$1 targets=${2:-}
    shift 2
    cmake --preset "$preset" >/dev/null
    # shellcheck disable=SC2086
    cmake --build --preset "$preset" -j "$JOBS" ${targets:+--target $targets}
    ctest --preset "$preset" -j "$JOBS" "$@"
}

# The play-throughs (labels "play": the headless level runs; "long": level 1-1 won and lost in
# the real window, six minutes each) play the same game in every build, and most of their time
# is the game's own work, so they run once, in the optimised build. The debug builds run the
# rest. The tools and benchmarks are compiled by the werror stage only (the clang, asan and play
# presets leave them out), and the sanitizer build makes only what its tests run (every program
# there is some 400 MB).
PLAYS='long|play'
stage_werror() {
    build_and_test werror "" -LE "$PLAYS"
}
stage_clang() {
    build_and_test clang "" -LE "$PLAYS"
    LAWN_JOBS=$JOBS scripts/fuzz.sh
}
stage_asan() {
    build_and_test asan "lawn_tests lawn ClickAndType" -LE "$PLAYS"
}
# The long window runs take minutes of real time whatever the machine (some eleven at two at a
# time), so they start at once when the play stage is among those asked for: the game's probe
# build is made in the background and the runs play there while the other stages build and test.
# The play stage then builds the rest, plays the level runs and waits for them.
LONG_LOG=build/play/long-runs.log
LONG_RC=build/play/long-runs.rc
long_pid=
start_long_runs() {
    mkdir -p build/play
    rm -f "$LONG_RC"
    # In a process group of its own (job control on for the start), so that the runs and all
    # they start (servers, windows) stop together if an earlier stage fails.
    set -m
    (
        set +e
        (set -euo pipefail
         cmake --preset play >/dev/null
         cmake --build --preset play -j "$JOBS" --target lawn_probe
         ctest --preset play -j 2 -L long) >"$LONG_LOG" 2>&1
        echo $? >"$LONG_RC"
    ) &
    long_pid=$!
    set +m
}
stop_long_runs() {
    if [ -n "$long_pid" ]; then kill -- "-$long_pid" 2>/dev/null || true; fi
}
stage_play() {
    local rc
    set +e
    (set -euo pipefail; build_and_test play "" -L play)
    rc=$?
    set -e
    # The runs were started by the script itself, not by this stage: their end is their file.
    while kill -0 "$long_pid" 2>/dev/null; do sleep 2; done
    echo "--- the long window runs"
    cat "$LONG_LOG"
    [ "$rc" -eq 0 ] && [ "$(cat "$LONG_RC" 2>/dev/null)" = 0 ]
}

stages=("$@")
[ ${#stages[@]} -eq 0 ] && stages=("${ALL_STAGES[@]}")
for s in "${stages[@]}"; do
    case " ${ALL_STAGES[*]} " in
        *" $s "*) ;;
        *) echo "test.sh: unknown stage '$s' (stages: ${ALL_STAGES[*]})" >&2; exit 2 ;;
    esac
done

summary=()
trap stop_long_runs EXIT
for s in "${stages[@]}"; do
    if [ "$s" != format ] && [ -z "$long_pid" ] && [[ " ${stages[*]} " == *" play "* ]]; then
        start_long_runs
    fi
    echo "=== stage $s"
    start=$SECONDS
    set +e
    (set -euo pipefail; "stage_$s")
    rc=$?
    set -e
    took=$((SECONDS - start))
    summary+=("$(printf '%-7s %4d s' "$s" "$took")")
    if [ $rc -ne 0 ]; then
        printf '%s\n' "${summary[@]}"
        echo "test.sh: stage '$s' failed (exit $rc)" >&2
        exit 1
    fi
    # A stage's build folder is named after the stage.
    if [ "${LAWN_CLEAN_BUILDS:-0}" = 1 ]; then rm -rf "build/$s"; fi
done
echo "=== all stages passed"
printf '%s\n' "${summary[@]}"
