#!/usr/bin/env bash
# Level 1-1 with nothing planted, in the real window: the zombies cross and the game-over panel shows.
STAGES=loss exec bash "$(dirname "$0")/long/battle_win_loss.sh" "$@"
