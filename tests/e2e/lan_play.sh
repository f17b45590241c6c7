#!/usr/bin/env bash
# LAN play in two real windows, each on a private Xvfb, over loopback only, driven with xdotool.
# The host opens a game from the start scene's host dialog on a free port; the guest joins
# through the join dialog by 127.0.0.1 and that port; both player lists show the two players.
# The host starts level 1-1 from the map; the guest picks a sunflower and marks itself ready, the
# host picks a pea shooter and starts the fight. The guest plants the sunflower and picks up a
# sky sun: the host's board and purse show both. Sky suns and zombies appear in both windows.
# The guest leaves by its pause panel: it is back at the start scene, offline, its profile
# intact; the host sees it leave and plays on. The places come from the games' probe lines
# (LAWN_TEST_LOG).
# With SHOTS=<folder> the stages of both windows are saved there as PNGs (host-*, guest-*).
# E2E_DISPLAYS ("61 71") keeps the two servers to the display numbers given.
set -u
build="${1:?usage: lan_play.sh <build-dir>}"
lawn="$build/lawn_probe"
[ -x "$lawn" ] || { echo "FAIL: $lawn not built"; exit 1; }
source "$(dirname "$0")/lib/xvfb.sh"
shots="${SHOTS:-}"
[ -n "$shots" ] && mkdir -p "$shots"

# --- two displays, two games; cleanup of all four on exit
e2e_start_xvfb
host_xvfb=$xvfb_pid host_display=$DISPLAY
e2e_start_xvfb
guest_xvfb=$xvfb_pid guest_display=$DISPLAY
host_pid="" guest_pid=""
lan_cleanup() {
    for p in $host_pid $guest_pid; do kill "$p" 2>/dev/null; done
    for p in $host_xvfb $guest_xvfb; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap lan_cleanup EXIT
xvfb_pid=""

source "$(dirname "$0")/lib/battle.sh"

# on <host|guest>: the following steps act in that window (display, log, window, pointer).
declare -A saved
save_peer() {
    saved[$1]="$DISPLAY|$XDG_DATA_HOME|$log|$prog_pid|$wid|$WIDTH|$HEIGHT|$suns_done"
}
on() {
    [ -n "${current:-}" ] && save_peer "$current"
    current=$1
    IFS='|' read -r DISPLAY XDG_DATA_HOME log prog_pid wid WIDTH HEIGHT suns_done <<<"${saved[$1]}"
    export DISPLAY XDG_DATA_HOME
}
fail() {
    echo "FAIL: $1"
    for who in host guest; do
        [ -n "${saved[$who]:-}" ] || continue
        on "$who"
        echo "--- $who: $log"
        tail -40 "$log"
        if [ -n "$shots" ]; then
            cp "$log" "$shots/$who-fail.log" 2>/dev/null
            import -window root "$shots/$who-fail.png" 2>/dev/null
        fi
    done
    exit 1
}
shot() {  # shot <name>: this window as a PNG (kept in $shots as <peer>-<name>.png)
    command -v import >/dev/null || return 0
    import -window root "$work/last.png" 2>/dev/null
    [ -n "$shots" ] && cp "$work/last.png" "$shots/$current-$1.png"
    return 0
}
has() { grep -aq "$1" "$log"; }

# --- both games on new profiles
export DISPLAY=$host_display
launch_lawn Host
host_pid=$prog_pid
current=host
save_peer host
export DISPLAY=$guest_display
launch_lawn Guest
guest_pid=$prog_pid
current=guest
save_peer guest

# A free loopback port: bound and let go by the kernel's choice.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')

# to_multiplayer: the menu's signpost glides the camera to the multiplayer area.
to_multiplayer() {
    local x y
    read -r x y < <(wpx -8.6 -32.7 0 -30)
    click "$x" "$y"
    sleep 1.6
}
# retype <x> <y> <text>: clicks a field, clears it and types the text.
retype() {
    click "$1" "$2"
    xdotool key --delay 30 End
    for _ in $(seq 24); do xdotool key BackSpace; done
    xdotool type --delay 50 "$3"
    sleep 0.3
}

# --- the host opens its game from the host dialog
on host
to_multiplayer
shot multiplayer
read -r x y < <(wpx -26.9 -28.72 -21.3 -30)
click "$x" "$y"
wait_for 50 has "probe: dialog HostGame PortInput at" || fail "the host slab opened no host dialog"
read -r x y < <(probe_at "dialog HostGame PortInput")
retype "$x" "$y" "$port"
shot host-dialog
read -r x y < <(probe_at "dialog HostGame ConfirmButton")
click "$x" "$y"
wait_for 50 has "probe: online host roster host Host guests" || fail "the host did not open its game"
has "lan: hosting on 127.0.0.1:$port" || fail "the host opened somewhere else than 127.0.0.1:$port"

# --- the guest joins by 127.0.0.1 and the port
on guest
to_multiplayer
read -r x y < <(wpx -26.9 -30.62 -21.3 -30)
click "$x" "$y"
wait_for 50 has "probe: dialog JoinGame JoinIpInput at" || fail "the join slab opened no join dialog"
xdotool type --delay 50 "127.0.0.1:$port"
sleep 0.3
shot join-dialog
read -r x y < <(probe_at "dialog JoinGame ConfirmButton")
click "$x" "$y"
wait_for 100 has "probe: online guest roster host Host guests Guest" || fail "the guest did not join"
sleep 1
shot joined
on host
wait_for 50 has "probe: online host roster host Host guests Guest" || fail "the host does not list the guest"
has "lan: join Guest" || fail "the host did not report the guest's admission"
shot player-list

# --- the host starts 1-1 from the map; the guest follows
read -r x y < <(wpx -12.7 -34.6 -21.3 -30)  # back to the menu
click "$x" "$y"
sleep 1.6
open_level_1_1
on guest
wait_for 150 probe_at_least 1 "chooser start at" || fail "the guest's chooser did not come"
choose_cards SunFlower
read -r x y < <(probe_at "chooser start")
click "$x" "$y"  # ready
shot ready
on host
choose_cards PeaShooter
start_fight
shot fight
on guest
wait_for 150 probe_at_least 1 "fight starts" || fail "the guest's fight did not start"
sleep 1

# --- the guest plants its sunflower through the host; both boards show it
plant 1 0 2
wait_for 50 has "probe: plant SunFlower at column 0 lane 2" || fail "the guest's sunflower does not stand on its board"
shot planted
on host
wait_for 50 has "probe: plant SunFlower at column 0 lane 2" || fail "the host's board does not show the guest's sunflower"
purse_after_plant=$(sun_now)

# --- sky suns fall on both; the guest picks one up and the host's purse shows it
on guest
deadline=$((SECONDS + 60))
while [ "$SECONDS" -lt "$deadline" ]; do
    on host
    [ "$(sun_now)" -gt "$purse_after_plant" ] && break
    on guest
    collect
    sleep 0.5
done
on host
[ "$(sun_now)" -gt "$purse_after_plant" ] || fail "the guest picked up no sun the host's purse shows"
probe_at_least 1 "sun at" || fail "no sky sun fell on the host's yard"
on guest
probe_at_least 1 "sun at" || fail "no sky sun fell on the guest's yard"
shot sun

# --- zombies walk on both yards
wait_for 600 probe_at_least 1 "zombie [0-9]* lane" || fail "no zombie walked on the guest's yard"
on host
wait_for 100 probe_at_least 1 "zombie [0-9]* lane" || fail "no zombie walked on the host's yard"
sleep 2
shot zombies
on guest
shot zombies

# --- the guest leaves by its pause panel; the host plays on
xdotool key Escape
wait_for 50 has "probe: pause ClientQuit at" || fail "the guest's pause panel shows no leave button"
sleep 0.6
shot pause
read -r x y < <(probe_at "pause ClientQuit")
click "$x" "$y"
wait_for 50 has "probe: online off" || fail "the guest did not leave"
sleep 1.5
has "probe: message " && grep -a "probe: message " "$log" | tail -1 | grep -q "与服务器断开连接" &&
    fail "leaving by choice showed the lost-host message"
shot left
grep -aq "Guest" "$XDG_DATA_HOME/LawnDefence/LawnDefence/saves/Guest/Pinfo.kvd" 2>/dev/null ||
    test -s "$XDG_DATA_HOME/LawnDefence/LawnDefence/saves/Guest/Pinfo.kvd" || fail "the guest's profile is gone"
alive || fail "the guest's game ended"
on host
wait_for 100 has "lan: leave Guest" || fail "the host did not see the guest leave"
wait_for 50 has "probe: online host roster host Host guests $" || fail "the host still lists the guest"
moving() { grep -ac "probe: zombie\|probe: purse\|probe: sun at" "$log"; }
before=$(moving)
deadline=$((SECONDS + 40))
while [ "$SECONDS" -lt "$deadline" ] && [ "$(moving)" -le "$before" ]; do sleep 0.5; done
[ "$(moving)" -gt "$before" ] || fail "the host's battle stood still after the guest left"
alive || fail "the host's game ended"
shot plays-on
echo "PASS"
