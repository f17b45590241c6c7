/*
 * Throws one melon along the aim Pult::Launch is given, with this plant's attack value.
 */
#include "plants/Melonpult.h"

#include "core/GameConf.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Melonpult)

void Melonpult::CreateMelon() {
    Pult::Launch(*this, Aim(), GameConf::Get().Melon, creatBulletOffsetPos, 273.0f, 93.0f, attackValue());
}
