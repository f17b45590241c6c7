#include "plants/PlantBase.h"

#include "core/Grid.h"
#include "engine/scene/World.h"

void PlantBase::Hurt(float damage, eng::Vec2 /*dir*/, ZombieBase* zombie, bool isFlat) {
    if (isDead) return;
    if (isFlat) {
        if (PlantBase* p = ProtectPlant.Get()) p->Hurt(damage, {}, zombie, false);
        if (PlantBase* c = CarryPlant.Get()) c->Hurt(damage, {}, zombie, false);
    }
    Hp -= damage;
    if (Hp <= 0) Dead(isFlat, 0.0f, false, true);
}

void PlantBase::Dead(bool /*isFlat*/, float /*wait*/, bool /*synClient*/, bool /*deathrattle*/) {
    if (isDead) return;
    isDead = true;
    if (Grid* cell = grid.Get()) {
        if (cell->currPlantBase.Get() == this) cell->currPlantBase = nullptr;
        if (cell->currFloatPlant.Get() == this) cell->currFloatPlant = nullptr;
        if (PlantBase* main = cell->currPlantBase.Get()) {
            if (main->ProtectPlant.Get() == this) main->ProtectPlant = nullptr;
            if (main->CarryPlant.Get() == this) main->CarryPlant = nullptr;
        }
    }
    world().Destroy(gameObject());
}
