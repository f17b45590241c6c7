#include "board/PortalController.h"

#include "net/NetRecords.h"

void PortalController::ClientInit(const PortalSpawn& spawn) {
    num = spawn.Num;
    type = spawn.Type;
}
