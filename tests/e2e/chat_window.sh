#!/usr/bin/env bash
# The chat line in the real window, driven with xdotool: T opens the chat box, a typed line and
# Return send it (the log and the line beside the closed box show it under the profile's name);
# "/" opens the box with its slash, "/open" twice switches the console on, "/money" and, in level
# 1-1, "/sun set" act; Up brings the last line back. The chat lines come from the game's log
# ("chat: ..."), the purse from its probe lines (LAWN_TEST_LOG).
# With SHOTS=<folder> the stages are saved there as PNGs (chat-*).
set -u
build="${1:?usage: chat_window.sh <build-dir>}"
lawn="$build/lawn_probe"
[ -x "$lawn" ] || { echo "FAIL: $lawn not built"; exit 1; }
source "$(dirname "$0")/lib/xvfb.sh"
shots="${SHOTS:-}"
[ -n "$shots" ] && mkdir -p "$shots"
e2e_start_xvfb
source "$(dirname "$0")/lib/battle.sh"

said() { grep -aqF "chat: $1" "$log"; }
# line <text>: typed into the open box and sent.
line() {
    xdotool type --delay 40 "$1"
    sleep 0.3
    xdotool key Return
    sleep 0.5
}

launch_lawn chat
log="$work/run-chat.log"

# --- a chat line in the start scene
xdotool key t
sleep 0.5
line "hello lawn"
wait_for 30 said "<chat>hello lawn" || fail "the chat line was not shown"
shot chat-outside

# --- the console: off until "/open" twice
xdotool key slash
sleep 0.5
line "money set 500"
wait_for 30 said "指令未启用，无法使用，请输入/open来启用指令" || fail "the console answered while off"
xdotool key slash; sleep 0.5; line "open"
wait_for 30 said "再次输入/open确认启用指令" || fail "no warning at the first /open"
xdotool key slash; sleep 0.5; line "open"
wait_for 30 said "指令已启用" || fail "the second /open did not switch the console on"
xdotool key slash; sleep 0.5; line "money set 500"
wait_for 30 said "金钱已更改" || fail "/money set gave no reply"
xdotool key slash; sleep 0.5; line "sun set 900"
wait_for 30 said "游戏未开始无法使用该指令" || fail "/sun outside a battle was not refused"

# --- in level 1-1: "/sun set" fills the purse
open_level_1_1 chat-selector
choose_cards SunFlower PeaShooter
start_fight
xdotool key slash; sleep 0.5; line "sun set 900"
wait_for 50 grep -aq "probe: purse 900" "$log" || fail "/sun set 900 did not reach the purse"
# Up brings the last line back into the open box.
xdotool key t
sleep 0.5
xdotool key Up
sleep 0.4
shot chat-box-open
xdotool key Escape
sleep 0.3
xdotool key t; sleep 0.4; line "ready to defend"
wait_for 30 said "<chat>ready to defend" || fail "the battle's chat line was not shown"
shot chat-battle
alive || fail "the game ended"
echo "PASS"
