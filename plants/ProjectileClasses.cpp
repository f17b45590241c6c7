/*
 * Registers the projectile classes and their effects with a world by handing it to the
 * registration function of each class in turn. As in ShroomPuff, such a function gives the world's
 * template loader a class name and the fields to fill. The calls share nothing but the world.
 */
#include "engine/scene/World.h"
#include "plants/BigGreenStar.h"
#include "plants/BulletBase.h"
#include "plants/BulletPult.h"
#include "plants/EnergyBall.h"
#include "plants/FirePea.h"
#include "plants/Fume.h"
#include "plants/GreenStar.h"
#include "plants/JalapenoBoom.h"
#include "plants/Pea.h"
#include "plants/PoolParticle.h"
#include "plants/ShroomPuff.h"
#include "plants/SnowPea.h"
#include "plants/Star.h"
#include "plants/Tanglekelpgrab.h"
#include "plants/Thron.h"
#include "plants/TrackBullet.h"

// A new projectile class that templates are to name can add its call here.
void RegisterProjectileClasses(eng::World& world) {
    Pea::RegisterClass(world);
    SnowPea::RegisterClass(world);
    FirePea::RegisterClass(world);
    PoolParticle::RegisterClasses(world);
    BulletPult::RegisterClasses(world);  // the lobbed shots, the cob shell and its reticle
    Star::RegisterClass(world);
    GreenStar::RegisterClass(world);
    BigGreenStar::RegisterClass(world);
    Thron::RegisterClass(world);
    TrackBullet::RegisterClass(world);
    EnergyBall::RegisterClass(world);
    JalapenoBoom::RegisterClass(world);
    JalapenoFire::RegisterClass(world);
    Tanglekelpgrab::RegisterClass(world);
    ShroomPuff::RegisterClass(world);
    Fume::RegisterClass(world);
}
