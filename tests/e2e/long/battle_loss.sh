#!/usr/bin/env bash
# Level 1-1 with nothing planted, in the real window: the zombies cross and the game-over panel shows.
# About five minutes of real time; run by hand: bash tests/e2e/long/battle_loss.sh build/debug
STAGES=loss exec bash "$(dirname "$0")/battle_win_loss.sh" "$@"
