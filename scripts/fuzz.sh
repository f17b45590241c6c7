#!/usr/bin/env bash
# Builds the readers' libFuzzer targets (cmake/Fuzz.cmake) in the clang preset's build, then runs
# every target at once, each for LAWN_FUZZ_SECONDS (default 100) from its committed seed corpus in
# tests/fuzz/corpus/<name>/. A crash, a hang, a leak or any sanitizer report fails the run and
# names the target; the input that did it is kept in build/clang/fuzz/artifacts/.
# Usage: scripts/fuzz.sh [name...]   (no name: every target; a name is "clip" for fuzz_clip)
# LAWN_JOBS sets the build's parallel jobs (default: the machine's cores).
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_EACH=${LAWN_FUZZ_SECONDS:-100}
JOBS=${LAWN_JOBS:-$(nproc)}
BIN=build/clang
OUT=$BIN/fuzz
CORPUS=tests/fuzz/corpus

cmake --preset clang >/dev/null
cmake --build --preset clang -j "$JOBS" --target fuzz_all

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for src in tests/fuzz/fuzz_*.cpp; do
        n=$(basename "$src" .cpp)
        names+=("${n#fuzz_}")
    done
fi

# Inputs the run finds go to a scratch copy, so the committed corpus changes only by hand.
rm -rf "$OUT"
mkdir -p "$OUT/artifacts" "$OUT/logs"
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1
declare -A pids
for n in "${names[@]}"; do
    [ -d "$CORPUS/$n" ] || { echo "fuzz.sh: no seed corpus $CORPUS/$n" >&2; exit 2; }
    mkdir -p "$OUT/work/$n"
    # -rss_limit_mb: a reader asking for gigabytes is a fault; -timeout: so is one input taking
    # seconds.
    "$BIN/fuzz_$n" -max_total_time="$SECONDS_EACH" -rss_limit_mb=2048 -timeout=10 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$OUT/artifacts/$n-" "$OUT/work/$n" "$CORPUS/$n" \
        >"$OUT/logs/$n.log" 2>&1 &
    pids[$n]=$!
done

failed=()
for n in "${names[@]}"; do
    if ! wait "${pids[$n]}"; then failed+=("$n"); fi
    # The last status line gives coverage and speed; the final stats the executions.
    status=$(grep -E '^#[0-9]+' "$OUT/logs/$n.log" | tail -1 || true)
    runs=$(grep -E '^stat::number_of_executed_units' "$OUT/logs/$n.log" | awk '{print $2}' || true)
    printf 'fuzz %-11s %s  (%s runs)\n' "$n" "${status:-no status}" "${runs:-?}"
done
if [ ${#failed[@]} -ne 0 ]; then
    for n in "${failed[@]}"; do
        echo "=== fuzz_$n failed; the end of its log ($OUT/logs/$n.log):" >&2
        tail -40 "$OUT/logs/$n.log" >&2
    done
    echo "fuzz.sh: failed: ${failed[*]} (inputs in $OUT/artifacts/)" >&2
    exit 1
fi
echo "fuzz.sh: ${#names[@]} targets ran ${SECONDS_EACH} s each without a fault"
