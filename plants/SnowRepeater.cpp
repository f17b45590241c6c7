/*
 * Fires frozen peas whose levels grow with ShootNum: 0 gives chill 1 and splash 0, 1 gives 2 and
 * 1.
 */
#include "plants/SnowRepeater.h"

#include "core/GameConf.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(SnowRepeater)

void SnowRepeater::CreatePea() {
    if (!currGrid() || isSleeping) return;
    ThrowAudio();
    LaunchPea(GameConf::Get().FrozenPea1, Offset(), Forward(), Line(), ShootNum + 1, ShootNum);
}
