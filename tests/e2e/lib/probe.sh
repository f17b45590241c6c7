# Reading the game's probe lines (LAWN_TEST_LOG=1 makes the game write them to its log, $log):
# where the chooser's cards, the bank's slots, the yard's cells, suns and the reward lie, in
# window pixels, and what the bank holds. lib/battle.sh reads the plants and zombies from them.

# probe_at <pattern>: "x y" of the last probe line matching "probe: <pattern> at x y".
probe_at() {
    grep -a "probe: $1 at " "$log" | tail -1 | sed -E 's/.* at (-?[0-9]+) (-?[0-9]+).*/\1 \2/'
}
# probe_bank: what the bank holds, as "Kind,Kind" (the last line written).
probe_bank() {
    grep -a "probe: seed bank \[" "$log" | tail -1 | sed -E 's/.*\[(.*)\].*/\1/'
}
# probe_count <pattern>: how many probe lines match.
probe_count() {
    grep -ac "probe: $1" "$log"
}
# probe_at_least <n> <pattern>: true once n probe lines match.
probe_at_least() {
    [ "$(probe_count "$2")" -ge "$1" ]
}
