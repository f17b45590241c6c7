# Any adventure level in the real window, on a new profile raised to it by tools/windowplay (the
# game as it ships with the scripted defence at the plants and the window tests' probe).
# Source after xvfb.sh and before battle.sh: windowplay_lawn sets the $lawn battle.sh starts.

# windowplay_lawn <build-dir> <level> [hard]: $lawn starts windowplay on that level.
windowplay_lawn() {
    lawn="$work/windowplay-$2"
    printf '#!/bin/sh\nexec "%s" %s %s "$@"\n' "$1/windowplay" "$2" "${3:+--hard}" >"$lawn"
    chmod +x "$lawn"
}

# card_shown <kind>: where the page now shown holds that card (the lines since its last turn).
card_shown() {
    awk -v want="probe: chooser card $1 at " '/probe: chooser page /{ at = "" } index($0, want) { at = $0 } END { print at }' "$log" |
        sed -nE 's/.* at (-?[0-9]+) (-?[0-9]+).*/\1 \2/p'
}
# pick_cards <kind...>: as choose_cards, turning the chooser's pages for cards not on the one shown.
pick_cards() {
    local kind x y nx ny turns want
    want=$(IFS=,; echo "$*")
    wait_for 150 probe_at_least 1 "chooser start at" || fail "the chooser did not come to rest"
    for kind in "$@"; do
        turns=0
        read -r x y < <(card_shown "$kind")
        while [ -z "${x:-}" ] && [ "$turns" -lt 2 ]; do
            turns=$((turns + 1))
            local before
            before=$(probe_count "chooser page ")
            read -r nx ny < <(probe_at "chooser next page")
            click "$nx" "$ny"
            wait_for 20 probe_at_least $((before + 1)) "chooser page " || fail "the chooser's page did not turn"
            sleep 0.5
            read -r x y < <(card_shown "$kind")
        done
        [ -n "${x:-}" ] || fail "the chooser shows no $kind card"
        click "$x" "$y"
        sleep 1.2
    done
    alive || fail "the game ended while choosing cards"
    wait_for 30 bank_is "$want" || fail "the bank holds [$(probe_bank)] after picking $want"
}

# open_raised_level <level> [hard]: once the profile is raised, the map's board opens the level
# selector on the level (the difficulty switch pressed for hard), its start button starts it,
# and the defence's cards are read from the log into the array $cards. Calls shot between the
# stages (01-menu, 02-selector, 03-preview).
open_raised_level() {
    local x y id
    wait_for 100 grep -q "windowplay: profile raised" "$log" || fail "the profile was not raised to $1"
    sleep 2
    shot 01-menu
    read -r x y < <(board_px)
    click "$x" "$y"
    sleep 1
    grep -q 'level selector: open' "$log" || fail "the board did not open the level selector"
    local mode=easy
    if [ -n "${2:-}" ]; then  # the difficulty switch left of the start button
        mode=hard
        read -r x y < <(px 1183 787)
        click "$x" "$y"
        sleep 0.5
    fi
    shot 02-selector
    read -r x y < <(px 1437 779)
    click "$x" "$y"
    id=$(echo "$1" | awk -F- '{ print $1 * 10000 + $2 }')
    wait_for 50 grep -q "level selector: start $id" "$log" || fail "the start button did not start $1"
    grep -q "level selector: start $id $mode" "$log" || fail "$1 started, but not in $mode"
    wait_for 300 grep -q "windowplay: cards" "$log" || fail "no cards chosen"
    sleep 2
    shot 03-preview
    read -r -a cards < <(grep -a "windowplay: cards" "$log" | tail -1 | sed -E 's/.*windowplay: cards //')
}
