#include "board/PortalController.h"

#include "net/NetRecords.h"

void PortalController::ClientInit(const PortalSpawn& spawn) {
    num = static_cast<int>(spawn.Pos.size());
    type = spawn.type;
}
