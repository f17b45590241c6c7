#!/usr/bin/env bash
# Installs what is missing, then runs the checks CI runs, in four stages. It stops at the first
# stage that fails and names it.
#   format  clang-format 14 over the sources, changing nothing (LAWN_SKIP_FORMAT=1 skips it)
#   werror  GCC debug build with -Werror, then every test
#   clang   the readers' bounded fuzz run (scripts/fuzz.sh), then a Clang 14 debug build with -Werror
#           and every test but the long window runs
#   asan    AddressSanitizer and UBSan build of the tests and the game, then every test but the
#           long window runs
# Usage: scripts/test.sh [stage...]   (no stage: all four, in that order)
# LAWN_JOBS sets the build's parallel jobs (default 8). LAWN_CLEAN_BUILDS=1 deletes each stage's
# build folder once its tests pass, so only one build is on disk at a time (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

JOBS=${LAWN_JOBS:-8}
ALL_STAGES=(format werror clang asan)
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
# every target).
build_and_test() {
    local preset=$1 targets=${2:-}
    shift 2
    cmake --preset "$preset" >/dev/null
    # shellcheck disable=SC2086
    cmake --build --preset "$preset" -j "$JOBS" ${targets:+--target $targets}
    ctest --preset "$preset" "$@"
    if [ "${LAWN_CLEAN_BUILDS:-0}" = 1 ]; then rm -rf "build/$preset"; fi
}

# The long window runs (label "long": level 1-1 won and lost in the real window, about six
# minutes each) play the same game in every build, so they run in the first build only.
# The sanitizer build makes only what the tests run (every program there is some 400 MB; the two
# check builds have already compiled the tools and benchmarks).
stage_werror() { build_and_test werror ""; }
stage_clang() { scripts/fuzz.sh; build_and_test clang "" -LE long; }
stage_asan() { build_and_test asan "lawn_tests lawn ClickAndType" -LE long; }

stages=("$@")
[ ${#stages[@]} -eq 0 ] && stages=("${ALL_STAGES[@]}")
for s in "${stages[@]}"; do
    case " ${ALL_STAGES[*]} " in
        *" $s "*) ;;
        *) echo "test.sh: unknown stage '$s' (stages: ${ALL_STAGES[*]})" >&2; exit 2 ;;
    esac
done

summary=()
for s in "${stages[@]}"; do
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
done
echo "=== all stages passed"
printf '%s\n' "${summary[@]}"
