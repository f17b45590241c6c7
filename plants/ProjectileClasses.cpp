#include "engine/scene/World.h"
#include "plants/BulletBase.h"
#include "plants/BulletPult.h"
#include "plants/FirePea.h"
#include "plants/Pea.h"
#include "plants/PoolParticle.h"
#include "plants/SnowPea.h"

void RegisterProjectileClasses(eng::World& world) {
    Pea::RegisterClass(world);
    SnowPea::RegisterClass(world);
    FirePea::RegisterClass(world);
    PoolParticle::RegisterClasses(world);
    BulletPult::RegisterClasses(world);  // the lobbed shots, the cob shell and its reticle
}
