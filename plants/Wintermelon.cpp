/*
 * Chills the zombie it is given, if there is one, then splashes in either case with its own
 * particle and chill level.
 */
#include "plants/Wintermelon.h"

#include "core/GameConf.h"
#include "zombies/ZombieBase.h"

const TemplateRef& Wintermelon::Prefab() const { return GameConf::Get().Wintermelon; }

void Wintermelon::HitEvent(ZombieBase* zombie, int sortOrder) {
    if (zombie) zombie->Frozen({0.0f, -1.0f}, true, kDirectChill);
    Splash(GameConf::Get().WintermelonParticle, sortOrder, kSplashChill);
}
