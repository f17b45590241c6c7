#!/usr/bin/env bash
# Plays one level and difficulty with the basic defence under each plan given (levelsim's --plan,
# "" for the level's own) over seeds FIRST..LAST, six runs at a time, and prints the wins of each
# plan, best first: how the plans of game/LevelDefence.cpp are chosen.
#   tools/defence_search.sh LEVELSIM LEVEL easy|hard FIRST_SEED LAST_SEED PLAN...
set -euo pipefail
sim=$1 level=$2 diff=$3 first=$4 last=$5
shift 5
jobs=${JOBS:-6}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
i=0
for plan in "$@"; do
    echo "$plan" >"$out/plan-$i"
    for s in $(seq "$first" "$last"); do echo "$i $s"; done
    i=$((i + 1))
done | xargs -P"$jobs" -n2 sh -c '
    flag=""; [ "'"$diff"'" = hard ] && flag=--hard
    plan=$(cat "'"$out"'/plan-$1")
    "$0" "'"$level"'" $flag --defence basic --seed "$2" ${plan:+--plan "$plan"} | tail -n 1 >"'"$out"'/run-$1-$2" 2>&1 || true' "$sim"
for p in $(seq 0 $(($# - 1))); do
    w=$(cat "$out"/run-"$p"-* | grep -c ' won ' || true)
    printf "%d/%d\t%s\n" "$w" $((last - first + 1)) "$(cat "$out/plan-$p")"
done | sort -t/ -k1,1nr
