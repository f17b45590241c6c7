#!/bin/sh
# Folder dependencies that the build does not enforce:
#  - the battle core reaches the start scene and the HUD only through the hooks they register;
#  - the LAN records, frames, senders and handler table use nothing but engine/ and net/;
#  - the units and the board (board/, plants/, zombies/) never reach the HUD, the start scene or
#    the composition root: what they need of those comes through hooks (placement lives on the
#    board side, and the seed bank only calls it).
cd "$(dirname "$0")/../.." || exit 2
status=0
found=$(grep -rn '#include "frontend/\|#include "hud/' core/)
if [ -n "$found" ]; then
    echo "core/ includes a start-scene or HUD header:"
    echo "$found"
    status=1
fi
found=$(grep -rn '#include "hud/\|#include "frontend/\|#include "game/' board/ plants/ zombies/)
if [ -n "$found" ]; then
    echo "a unit or board file includes a HUD, start-scene or composition-root header:"
    echo "$found"
    status=1
fi
found=$(grep -n '#include "' net/NetRecords.h net/NetCodes.* net/Frame.* net/NetService.* net/SocketServer.* net/SocketClient.* |
    grep -v '#include "engine/\|#include "net/')
if [ -n "$found" ]; then
    echo "the LAN record layer includes a game header:"
    echo "$found"
    status=1
fi
[ $status -eq 0 ] && echo "layering holds"
exit $status
