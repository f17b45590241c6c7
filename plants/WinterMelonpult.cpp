/*
 * Launches its lob through the shared pult code at the target from Aim(), and clears both cold
 * flags when initialised.
 */
#include "plants/WinterMelonpult.h"

#include "core/GameConf.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(WinterMelonpult)

void WinterMelonpult::OnInitForAll() {
    canFrozen = false;
    canIce = false;
}

void WinterMelonpult::CreateMelon() {
    Pult::Launch(*this, Aim(), GameConf::Get().Wintermelon, creatBulletOffsetPos, 258.0f, 78.0f,
                 attackValue());
}
