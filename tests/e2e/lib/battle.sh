# The steps the battle scripts share: start the game with its probe on a new profile, open level
# 1-1 from the map, choose cards, plant, pick up suns, read the board from the probe lines.
# Source after xvfb.sh (it sources window.sh and probe.sh); needs $lawn, and $shots (may be
# empty: no screenshots kept). Sets $log, $prog_pid, $wid, WIDTH and HEIGHT.

source "$(dirname "${BASH_SOURCE[0]}")/window.sh"
source "$(dirname "${BASH_SOURCE[0]}")/probe.sh"

log="$work/run.log"
alive() { kill -0 "$prog_pid" 2>/dev/null; }
fail() {
    echo "FAIL: $1"
    tail -60 "$log"
    if [ -n "$shots" ]; then  # the whole log and the window beside the stages' pictures
        cp "$log" "$shots/fail.log" 2>/dev/null
        command -v import >/dev/null && import -window root "$shots/fail.png" 2>/dev/null
    fi
    exit 1
}
shot() {  # shot <name>: the window as a PNG in $work/last.png (and in $shots when asked for)
    command -v import >/dev/null || return 0
    import -window root "$work/last.png" 2>/dev/null
    [ -n "$shots" ] && cp "$work/last.png" "$shots/$1.png"
    return 0
}

# start_game <log>: the game with its probe on the profiles of $XDG_DATA_HOME, in a window of the
# shape E2E_SCREEN asks for (else the game's own); sets $log, $prog_pid, $wid, WIDTH and HEIGHT.
start_game() {
    log="$1"
    LAWN_TEST_LOG=1 SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
        "$lawn" --frames 200000 >"$log" 2>&1 &
    prog_pid=$!
    wait_for 200 xdotool search --pid "$prog_pid" || fail "no window"
    wid=$(xdotool search --pid "$prog_pid" | tail -1)
    xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid" 2>/dev/null
    if [ -n "${E2E_SCREEN:-}" ]; then  # the window fills the screen of the shape asked for
        xdotool windowmove "$wid" 0 0 windowsize "$wid" "${E2E_SCREEN%x*}" "${E2E_SCREEN#*x}" 2>/dev/null
        sleep 1
    fi
    eval "$(xdotool getwindowgeometry --shell "$wid")"  # WIDTH, HEIGHT, X, Y
    [ "${WIDTH:-0}" -gt 0 ] || fail "no window size"
}

# launch_lawn <profile>: the game in a window of the shape E2E_SCREEN asks for (else the game's
# own), its log in $work/run-<profile>.log, and a new profile of that name typed into the dialog.
launch_lawn() {
    export XDG_DATA_HOME="$work/data-$1"
    mkdir -p "$XDG_DATA_HOME"
    start_game "$work/run-$1.log"
    sleep 2
    xdotool type --delay 60 "$1"
    sleep 0.3
    xdotool key Return
    wait_for 100 test -s "$XDG_DATA_HOME/LawnDefence/LawnDefence/saves/$1/Pinfo.kvd" || fail "the profile was not written"
    sleep 1.5
}

# The first world's board and stone on the map picker, as world points (the camera at 0 -30).
board_px() { wpx -4.6 -29.8 0 -30; }
# open_level_1_1: the board opens the level selector, its start button starts 1-1 on easy.
open_level_1_1() {
    local x y
    read -r x y < <(board_px)
    click "$x" "$y"
    sleep 0.6
    grep -q 'level selector: open' "$log" || fail "the board did not open the level selector"
    shot "${1:-selector}"
    read -r x y < <(px 1437 779)
    click "$x" "$y"
    wait_for 50 grep -q 'level selector: start 10001 easy' "$log" || fail "the start button did not start level 1-1"
}

# choose_cards <kind...>: once the chooser came to rest (its n-th time, $chooser_times, default
# 1), picks the cards where the probe shows them and checks the bank holds them in that order.
choose_cards() {
    local kind x y want
    want=$(IFS=,; echo "$*")
    wait_for 150 probe_at_least "${chooser_times:-1}" "chooser start at" || fail "the chooser did not come to rest"
    for kind in "$@"; do
        # The card on the page shown; else the next page's (up to four turns).
        local turns=0 pages
        while :; do
            read -r x y < <(page_card_at "$kind")
            [ -n "${x:-}" ] && break
            [ "$turns" -lt 4 ] || fail "the chooser shows no $kind card"
            turns=$((turns + 1))
            pages=$(probe_count "chooser page")
            read -r x y < <(probe_at "chooser next page")
            [ -n "${x:-}" ] || fail "the chooser shows no $kind card"
            click "$x" "$y"
            wait_for 50 probe_at_least $((pages + 1)) "chooser page" || fail "the chooser's page did not turn"
            sleep 0.5
        done
        click "$x" "$y"
        sleep 1.2
    done
    alive || fail "the game ended while choosing cards"
    wait_for 30 bank_is "$want" || fail "the bank holds [$(probe_bank)] after picking $want"
}
bank_is() { [ "$(probe_bank)" = "$1" ]; }
# page_card_at <kind>: where the chooser's page shown last holds the kind's card (nothing when
# it is on another page).
page_card_at() {
    grep -a "probe: chooser \(page\|card\)" "$log" | awk -v k="probe: chooser card $1 at " '
        /probe: chooser page/ { at = "" }
        index($0, k) { at = $0 }
        END { if (at != "") { sub(/.* at /, "", at); print at } }'
}
# start_fight: the chooser's start button; waits for the fight to start (once more than before).
start_fight() {
    local x y before
    before=$(probe_count "fight starts")
    read -r x y < <(probe_at "chooser start"); click "$x" "$y"
    wait_for 150 probe_at_least $((before + 1)) "fight starts" || fail "the fight did not start"
    sleep 1
    alive || fail "the game ended before the fight"
    read -r x y < <(probe_at "slot 1 [A-Za-z]*")
    [ "${x:--1}" -ge 0 ] && [ "$x" -lt "$WIDTH" ] && [ "${y:--1}" -ge 0 ] && [ "$y" -lt "$HEIGHT" ] ||
        fail "the bank's first slot lies off the window, at ${x:-?} ${y:-?}"
}

plant() {  # plant <bank slot 1..> <column> <lane>; the secondary button drops a pick not placed
    local x y
    read -r x y < <(probe_at "slot $1 [A-Za-z]*")
    xdotool mousemove --window "$wid" "$x" "$y"; sleep 0.1; xdotool click 1; sleep 0.15
    read -r x y < <(probe_at "cell $2 $3")
    xdotool mousemove --window "$wid" "$x" "$y"; sleep 0.15; xdotool click 1; sleep 0.1
    xdotool click 3; sleep 0.05
}
# collect: rests the pointer on every sun that came to rest since the last call (that picks it
# up). Set suns_done=$(probe_count "sun at") to skip the ones logged before.
suns_done=0
collect() {
    local x y n
    n=$(probe_count "sun at")
    while read -r x y; do
        xdotool mousemove --window "$wid" "$x" "$y"
        sleep 0.12
    done < <(grep -a "probe: sun at " "$log" | tail -n +$((suns_done + 1)) | head -n $((n - suns_done)) |
             sed -E 's/.* at (-?[0-9]+) (-?[0-9]+).*/\1 \2/')
    suns_done=$n
}
sun_now() { grep -a "probe: purse" "$log" | tail -1 | sed -E 's/.*purse ([0-9]+).*/\1/'; }

# read_board: what stands and walks now, from the probe's plant, gone and zombie lines.
# standing["Kind col lane"]=1 for each plant; walkers[lane]=how many zombies walk there.
declare -A standing walkers
read_board() {
    standing=()
    walkers=()
    local what a b c
    while read -r what a b c; do
        case "$what" in
            P) standing["$a $b $c"]=1 ;;
            Z) walkers[$a]=$b ;;
        esac
    done < <(awk '
        /probe: plant [A-Za-z]+ at column [0-9]+ lane [0-9]+$/ { n[$(NF-5) " " $(NF-2) " " $NF]++ }
        /probe: gone [A-Za-z]+ at column [0-9]+ lane [0-9]+$/ { n[$(NF-5) " " $(NF-2) " " $NF]-- }
        /probe: zombie [0-9]+ lane [0-9]+ at / { for (i = 1; i <= NF; i++) if ($i == "zombie") { z[$(i+1)] = $(i+3); break } }
        /probe: zombie [0-9]+ gone$/ { delete z[$(NF-1)] }
        END {
            for (k in n) if (n[k] > 0) print "P", k
            for (k in z) lanes[z[k]]++
            for (l in lanes) print "Z", l, lanes[l]
        }' "$log")
}
