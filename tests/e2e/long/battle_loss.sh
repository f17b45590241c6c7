#!/usr/bin/env bash
# Level 1-1 with nothing planted, in the real window: the zombies cross and the game-over panel
# shows, "重新开始" brings the chooser back. About five minutes of real time (CTest runs it as
# e2e_battle_lost): bash tests/e2e/long/battle_loss.sh build/debug
STAGES=loss exec bash "$(dirname "$0")/battle_win_loss.sh" "$@"
