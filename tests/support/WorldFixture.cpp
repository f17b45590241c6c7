/*
 * Registers the basic zombie's classes with the fixture's World in a single call; the seven zombie
 * headers this takes are included here and not in WorldFixture.h.
 */
#include "support/WorldFixture.h"

#include "zombies/ArmDropEF.h"
#include "zombies/CharredZombie.h"
#include "zombies/EquipDropEF.h"
#include "zombies/HeadDropEF.h"
#include "zombies/Zombie.h"
#include "zombies/ZombieAnimEvent.h"
#include "zombies/ZombieOutGround.h"

namespace test {

void WorldFixture::RegisterZombieBodies() {
    eng::World& w = h.world();
    Zombie::RegisterClass(w);
    ZombieAnimEvent::RegisterClass(w);
    ArmDropEF::RegisterClass(w);
    EquipDropEF::RegisterClass(w);
    HeadDropEF::RegisterClass(w);
    CharredZombie::RegisterClass(w);
    ZombieOutGround::RegisterClass(w);
}

}  // namespace test
