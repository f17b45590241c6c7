#!/usr/bin/env bash
# A versus battle in four real windows over loopback only, driven with xdotool: the host opens a
# game, three guests join by 127.0.0.1 and a free port. In the lobby the host chooses plant
# against plant and a start sun of 2000 on the settings page and joins red; guest Red joins red,
# guest Blue joins blue, guest Watch joins the spectators on the multiplayer area's board. Every
# window shows the teams and the spectator. The host starts; the three players choose cards (the
# spectator's chooser is not asked for), the host starts the fight; Red and Blue each plant a
# sunflower on their own side, the host plants pea shooters in three lanes, whose peas bring down
# the three blue targets of those lanes. While the peas fly the host's chat line reaches every
# window and a whisper from Red reaches Blue and not the watcher (chat lines from the debug log,
# "chat: ..."). The third lost target ends the battle: every window shows "红方获得胜利！" (the
# host with its button), and the host's button takes everybody back to the start scene. The places
# come from the games' probe lines (LAWN_TEST_LOG).
# With SHOTS=<folder> every window's stages are saved there (host-*, red-*, blue-*, watch-*).
# E2E_DISPLAYS ("72 78 79") keeps the three servers to those display numbers; the last one is
# twice as wide and holds the Blue and Watch windows side by side.
set -u
build="${1:?usage: pvp_battle.sh <build-dir>}"
lawn="$build/lawn_probe"
[ -x "$lawn" ] || { echo "FAIL: $lawn not built"; exit 1; }
source "$(dirname "$0")/lib/xvfb.sh"
shots="${SHOTS:-}"
[ -n "$shots" ] && mkdir -p "$shots"
read -r -a displays <<<"${E2E_DISPLAYS:-72 78 79}"
[ "${#displays[@]}" -ge 3 ] || { echo "FAIL: E2E_DISPLAYS needs three display numbers"; exit 1; }

# --- three displays (the last one 2560 wide), four games; cleanup of all on exit
xvfbs="" pids=""
start_display() {  # start_display <n> <size>
    [ -e "/tmp/.X11-unix/X$1" ] || [ -e "/tmp/.X$1-lock" ] && { echo "FAIL: display :$1 is taken"; exit 1; }
    Xvfb ":$1" -screen 0 "$2x24" -nolisten tcp >"$work/xvfb-$1.log" 2>&1 &
    xvfbs="$xvfbs $!"
    DISPLAY=":$1" wait_for 100 xdotool getmouselocation || { echo "FAIL: Xvfb :$1 did not start"; exit 1; }
}
pvp_cleanup() {
    for p in $pids; do kill "$p" 2>/dev/null; done
    for p in $xvfbs; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap pvp_cleanup EXIT
start_display "${displays[0]}" 1280x720
start_display "${displays[1]}" 1280x720
start_display "${displays[2]}" 2560x720
xvfb_pid=""

source "$(dirname "$0")/lib/battle.sh"

# on <peer>: the following steps act in that window (display, log, window, pointer).
declare -A saved
save_peer() {
    saved[$1]="$DISPLAY|$XDG_DATA_HOME|$log|$prog_pid|$wid|$WIDTH|$HEIGHT"
}
on() {
    [ -n "${current:-}" ] && save_peer "$current"
    current=$1
    IFS='|' read -r DISPLAY XDG_DATA_HOME log prog_pid wid WIDTH HEIGHT <<<"${saved[$1]}"
    export DISPLAY XDG_DATA_HOME
    # Two windows share the last display: the keys go to this one.
    xdotool windowfocus "$wid" 2>/dev/null
}
peers="host red blue watch"
fail() {
    echo "FAIL: $1"
    for who in $peers; do
        [ -n "${saved[$who]:-}" ] || continue
        on "$who"
        echo "--- $who: $log"
        grep -a "probe: lobby\|probe: online\|probe: message\|probe: targets\|lan:" "$log" | tail -15
        tail -15 "$log"
        if [ -n "$shots" ]; then
            cp "$log" "$shots/$who-fail.log" 2>/dev/null
            import -window "$wid" "$shots/$who-fail.png" 2>/dev/null
        fi
    done
    exit 1
}
shot() {  # shot <name>: this window as a PNG (kept in $shots as <peer>-<name>.png)
    command -v import >/dev/null || return 0
    import -window "$wid" "$work/last.png" 2>/dev/null
    [ -n "$shots" ] && cp "$work/last.png" "$shots/$current-$1.png"
    return 0
}
has() { grep -aq "$1" "$log"; }

# --- four games on new profiles
launch() {  # launch <peer> <display> <profile> [x]
    export DISPLAY=":$2"
    launch_lawn "$3"
    # Each window 1280x720 at its place (the two on the wide display side by side).
    xdotool windowmove "$wid" "${4:-0}" 0 windowsize "$wid" 1280 720 2>/dev/null
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    [ "$WIDTH" -eq 1280 ] || fail "the $1 window is $WIDTH wide"
    pids="$pids $prog_pid"
    current=$1
    save_peer "$1"
}
launch host "${displays[0]}" Host
launch red "${displays[1]}" Red
launch blue "${displays[2]}" Blue
launch watch "${displays[2]}" Watch 1280

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')

to_multiplayer() {
    local x y
    read -r x y < <(wpx -8.6 -32.7 0 -30)
    click "$x" "$y"
    sleep 1.6
}
retype() {
    click "$1" "$2"
    xdotool key --delay 30 End
    for _ in $(seq 24); do xdotool key BackSpace; done
    xdotool type --delay 50 "$3"
    sleep 0.3
}
lobby_at() { probe_at "lobby $1"; }

# --- the host opens its game
on host
to_multiplayer
read -r x y < <(wpx -26.9 -28.72 -21.3 -30)
click "$x" "$y"
wait_for 50 has "probe: dialog HostGame PortInput at" || fail "the host slab opened no host dialog"
read -r x y < <(probe_at "dialog HostGame PortInput")
retype "$x" "$y" "$port"
read -r x y < <(probe_at "dialog HostGame ConfirmButton")
click "$x" "$y"
wait_for 50 has "probe: online host roster host Host guests" || fail "the host did not open its game"
has "lan: hosting on 127.0.0.1:$port" || fail "the host opened somewhere else than 127.0.0.1:$port"

# --- three guests join
joined=""
for who in red blue watch; do
    on "$who"
    to_multiplayer
    read -r x y < <(wpx -26.9 -30.62 -21.3 -30)
    click "$x" "$y"
    wait_for 50 has "probe: dialog JoinGame JoinIpInput at" || fail "$who: the join slab opened no join dialog"
    xdotool type --delay 50 "127.0.0.1:$port"
    sleep 0.3
    read -r x y < <(probe_at "dialog JoinGame ConfirmButton")
    click "$x" "$y"
    wait_for 100 has "probe: online guest roster host Host" || fail "$who did not join"
    sleep 0.5
done
on host
wait_for 50 has "probe: online host roster host Host guests Red,Blue,Watch" || fail "the host does not list the three guests"

# --- the watcher joins the spectators on the multiplayer area's board
on watch
read -r x y < <(wpx -23.2 -32.3 -21.3 -30)
click "$x" "$y"
wait_for 50 has "probe: lobby mode .* watching Watch$" || fail "the watcher is not among the spectators"
shot spectating
on host
wait_for 50 has "probe: lobby mode .* watching Watch$" || fail "the host does not list the spectator"

# open_lobby: the multiplayer area's lobby slab opens the lobby's start page.
open_lobby() {
    local x y before
    before=$(probe_count "lobby JoinRedBtn at")
    read -r x y < <(wpx -26.9 -32.52 -21.3 -30)
    click "$x" "$y"
    wait_for 50 probe_at_least $((before + 1)) "lobby JoinRedBtn at" || fail "$current: the lobby slab opened no lobby"
}
press() {  # press <lobby part>
    local x y
    read -r x y < <(lobby_at "$1")
    [ -n "${x:-}" ] || fail "$current: the lobby shows no $1"
    click "$x" "$y"
}

# --- the host: plant against plant, a start sun of 2000, red
on host
open_lobby
shot lobby
press ModeBtn0
wait_for 30 has "probe: lobby mode 0 " || fail "the host's mode button did not choose plant against plant"
press SettingBtn
wait_for 30 has "probe: lobby SunNumInput at" || fail "the settings page did not open"
read -r x y < <(lobby_at SunNumInput)
retype "$x" "$y" 2000
shot lobby-settings
press BackBtn
sleep 0.5
press JoinRedBtn
wait_for 30 has "probe: lobby mode 0 .* red Host blue" || fail "the host did not join red"

# --- the guests follow the host's mode and join their teams
on red
open_lobby
wait_for 30 has "probe: lobby mode 0 " || fail "Red's lobby does not show the host's mode"
has "probe: lobby StartBtn at" && fail "a guest's lobby shows the start button"
press JoinRedBtn
on blue
open_lobby
press JoinBlueBtn
for who in host red blue watch; do
    on "$who"
    wait_for 50 has "probe: lobby mode 0 cards 10 red Host,Red blue Blue watching Watch" ||
        fail "$who does not show the teams and the spectator"
done
for who in red blue; do on "$who"; sleep 0.5; shot lobby-teams; done
on watch
shot teams

# --- the host starts the battle
on host
shot lobby-teams
press StartBtn
for who in host red blue watch; do
    on "$who"
    wait_for 200 has "probe: seed bank slots" || fail "$who: the battle did not load"
done
on host
wait_for 100 has "probe: seed bank slots 5" || fail "the host (red, two players, 10 cards) has not 5 slots"
on red
wait_for 100 has "probe: seed bank slots 5" || fail "Red has not 5 slots"
on blue
wait_for 100 has "probe: seed bank slots 10" || fail "Blue (alone in its team) has not 10 slots"

# --- cards: the two guests first, ready; then the host starts the fight
for who in red blue; do
    on "$who"
    choose_cards SunFlower
    read -r x y < <(probe_at "chooser start")
    click "$x" "$y"
    shot ready
done
on host
# Red's sunflower is its teammate's now: taken off the host's chooser.
choose_cards PeaShooter
start_fight
shot fight
for who in red blue watch; do
    on "$who"
    wait_for 150 probe_at_least 1 "fight starts" || fail "$who: the fight did not start"
done
on watch
sleep 1
shot fight

# --- everybody plays: a sunflower each on the guests' own side, the host's pea shooters
on red
plant 1 0 0
wait_for 50 has "probe: plant SunFlower at column 0 lane 0" || fail "Red's sunflower does not stand"
on blue
plant 1 0 4
wait_for 50 has "probe: plant SunFlower at column 0 lane 4" || fail "Blue's sunflower does not stand"
on host
for lane in 1 2 3; do
    # Again after the card's cool-down until it stands.
    for _ in 1 2 3; do
        plant 1 3 "$lane"
        wait_for 20 has "probe: plant PeaShooter at column 3 lane $lane" && break
        sleep 4
    done
    has "probe: plant PeaShooter at column 3 lane $lane" || fail "the host's pea shooter does not stand in lane $lane"
done
shot shooting
on watch
shot shooting

# --- chat while the peas fly (the verdict's box holds the screen, so no chat box opens over it):
# the host's line reaches every window under its name; Red's whisper reaches Blue alone.
said() { grep -aqF "chat: $1" "$log"; }
chat_line() {  # chat_line <text>: T opens the box, the text and Return send it
    xdotool key t
    sleep 0.5
    xdotool type --delay 40 "$1"
    sleep 0.3
    xdotool key Return
    sleep 0.5
}
on host
chat_line "good luck all"
for who in host red blue watch; do
    on "$who"
    wait_for 50 said "<Host>good luck all" || fail "$who does not show the host's chat line"
done
on red
chat_line "/msg Blue psst"
wait_for 50 said "你悄悄对玩家Blue说:psst" || fail "Red's whisper gave no reply"
on blue
wait_for 50 said "玩家Red悄悄对你说:psst" || fail "Blue does not show Red's whisper"
shot chat
on watch
sleep 1
grep -aq "psst" "$log" && fail "the watcher saw Red's whisper to Blue"
shot chat
on host
grep -aq "chat: .*psst" "$log" && fail "the host showed Red's whisper to Blue"
shot chat

# --- the blue targets fall; the third ends the battle
on host
wait_for 2400 has "probe: targets lost red 0 blue 1" || fail "no blue target fell"
shot first-target
wait_for 2400 has "probe: message 红方获得胜利！ button 返回主界面" || fail "the host shows no verdict"
has "probe: targets lost red 0 blue 3" || fail "the verdict came without three lost blue targets"
sleep 0.5
shot verdict
for who in red blue watch; do
    on "$who"
    wait_for 100 has "probe: message 红方获得胜利！" || fail "$who shows no verdict"
    has "probe: message 红方获得胜利！ button" && fail "$who's verdict has a button"
    shot verdict
done

# --- the host's button takes everybody back to the start scene; the lobby is cleared
on host
read -r x y < <(grep -a "probe: message 红方获得胜利！ button" "$log" | tail -1 | sed -E 's/.* at (-?[0-9]+) (-?[0-9]+).*/\1 \2/')
click "$x" "$y"
for who in host red blue watch; do
    on "$who"
    wait_for 100 has "probe: lobby mode 0 cards 10 red  blue  watching Watch" || fail "$who: the teams were not cleared"
    alive || fail "$who's game ended"
    sleep 1.5
    shot back
done
on host
has "probe: online host roster host Host guests Red,Blue,Watch" || fail "the host lost a guest"
echo "PASS"
