/*
 * Fires a frozen pea with chill 1 and no splash, unless asleep or off the grid.
 */
#include "plants/SnowpeaShooter.h"

#include "core/GameConf.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(SnowpeaShooter)

void SnowpeaShooter::CreatePea() {
    if (!currGrid() || isSleeping) return;
    ThrowAudio();
    LaunchPea(GameConf::Get().FrozenPea1, Offset(), Forward(), Line(), 1, 0);
}
