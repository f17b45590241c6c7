#!/usr/bin/env bash
# Plays levels 1-FIRST_LEVEL .. 1-LAST_LEVEL (default 1-1 .. 1-13), easy and hard, with the basic
# defence over a range of seeds (six at a time) and prints, per level, the seed-7 result and the
# wins over the seeds: what the plans (game/LevelDefence.cpp) achieve. The outcome of a seed
# changes with any change to the battle's random draws; the table is run again then, nothing
# else has to follow it.
#   tools/defence_table.sh [LEVELSIM] [FIRST_SEED] [LAST_SEED] [FIRST_LEVEL] [LAST_LEVEL]
# WORLD=2 plays the swamp world's levels 2-FIRST_LEVEL .. 2-LAST_LEVEL instead.
# With WINS=FILE it also writes, per level and difficulty, the seeds won into FILE (lines
# "W-N easy|hard S S ..."; the lines of other levels and worlds stay): the level-run tests play
# the first of them (tests/levels/defence_wins.txt), so the file follows the defence by running
# this again, never by hand.
set -euo pipefail
sim=${1:-build/release/levelsim}
first=${2:-1}
last=${3:-10}
from=${4:-1}
to=${5:-13}
jobs=${JOBS:-6}
world=${WORLD:-1}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for n in $(seq "$from" "$to"); do
    for d in easy hard; do
        for s in $(seq "$first" "$last"); do echo "$n $d $s"; done
    done
done | xargs -P"$jobs" -n3 sh -c '
    flag=""; [ "$2" = hard ] && flag=--hard
    "$0" "'"$world"'-$1" $flag --defence basic --seed "$3" | tail -n 1 | sed -e "s/^ *\([0-9.]*\) \(won\|lost\).*/\2 \1 s/" >"'"$out"'/$1-$2-$3" 2>&1 || true' "$sim"
won=0; total=0; won7=0; levels=0
printf "| level | easy, seed 7 | hard, seed 7 | easy, seeds %s..%s | hard, seeds %s..%s |\n|---|---|---|---|---|\n" \
    "$first" "$last" "$first" "$last"
for n in $(seq "$from" "$to"); do
    row="| $world-$n"
    for d in easy hard; do
        f="$out/$n-$d-7"
        row="$row | $([ -f "$f" ] && cat "$f" || echo -)"
        grep -q '^won' "$f" 2>/dev/null && won7=$((won7 + 1))
        levels=$((levels + 1))
    done
    for d in easy hard; do
        w=0
        for s in $(seq "$first" "$last"); do
            grep -q '^won' "$out/$n-$d-$s" && w=$((w + 1))
            total=$((total + 1))
        done
        won=$((won + w))
        row="$row | $w/$((last - first + 1))"
    done
    echo "$row |"
done
echo "won $won of $total runs; $won7 of $levels with seed 7"
if [ -n "${WINS:-}" ]; then
    kept=$(mktemp)
    [ -f "$WINS" ] && grep -v '^#' "$WINS" | awk -v w="$world" -v a="$from" -v b="$to" '{ split($1, p, "-"); if (p[1] + 0 != w || p[2] + 0 < a || p[2] + 0 > b) print }' >"$kept"
    {
        echo "# Seeds on which the scripted defence wins each level, each line over the seeds it was last taken on, written by tools/defence_table.sh"
        {
            cat "$kept"
            for n in $(seq "$from" "$to"); do
                for d in easy hard; do
                    line="$world-$n $d"
                    for s in $(seq "$first" "$last"); do grep -q '^won' "$out/$n-$d-$s" && line="$line $s"; done
                    echo "$line"
                done
            done
        } | sort -t- -k1,1n -k2,2n -s
    } >"$WINS.new"
    mv "$WINS.new" "$WINS"
    rm -f "$kept"
fi
