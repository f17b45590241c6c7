#include "engine/scene/World.h"
#include "plants/BulletBase.h"
#include "plants/FirePea.h"
#include "plants/JalapenoBoom.h"
#include "plants/Pea.h"
#include "plants/PoolParticle.h"
#include "plants/SnowPea.h"
#include "plants/Tanglekelpgrab.h"

void RegisterProjectileClasses(eng::World& world) {
    Pea::RegisterClass(world);
    SnowPea::RegisterClass(world);
    FirePea::RegisterClass(world);
    PoolParticle::RegisterClasses(world);
    JalapenoBoom::RegisterClass(world);
    JalapenoFire::RegisterClass(world);
    Tanglekelpgrab::RegisterClass(world);
}
