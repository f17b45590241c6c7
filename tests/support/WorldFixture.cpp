/*
 * Registers the zombie classes with the harness's World and searches that World's object tree by
 * name for active objects.
 */
#include "support/WorldFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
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

std::vector<eng::GameObject*> WorldFixture::ActiveObjects(const std::string& name) {
    std::vector<eng::GameObject*> found;
    // Used as a stack, so the last root or child pushed is visited first; callers can't rely on
    // results coming in scene order.
    std::vector<eng::Transform*> todo;
    for (eng::GameObject* r : h.world().roots()) todo.push_back(r->transform());
    while (!todo.empty()) {
        eng::Transform* t = todo.back();
        todo.pop_back();
        // Skipping here drops the whole subtree, since nothing below an inactive object can be
        // active.
        if (!t->gameObject()->activeInHierarchy()) continue;
        if (t->gameObject()->name() == name) found.push_back(t->gameObject());
        // A match's children are searched too, so nested objects of the same name each count.
        for (eng::Transform* c : t->children()) todo.push_back(c);
    }
    return found;
}

}  // namespace test
