/*
 * Stands in for another plant kind until the "turn" clip ends, then swaps itself for a new plant
 * of that kind. CopyPlantInfo fills the traits that the overrides report, the frame handler leaves
 * "idel" for "turn" once there is a cell, and Turn gives up the cell, runs the new plant through
 * the placement hooks and removes the imitater. A client plays the clip and the puff but leaves
 * the swap to its peer.
 */
#include "plants/Imitater.h"

#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "plants/PlantHooks.h"
#include "plants/PlantManager.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Imitater)

namespace {
constexpr float kParticleLife = 2.0f;  // seconds the puff of the turn stays
}  // namespace

void Imitater::CopyPlantInfo(const PlantBase& plant) {
    IsProtectPlant = plant.isProtectPlant();
    basePlant = plant.BasePlant();
    haveSpecialCheck = plant.isHaveSpecialCheck() || plant.CanCarryOtherPlant();
    basePlantSunNum = plant.BasePlantSunNum();
    canCarryOtherPlant = plant.CanCarryOtherPlant();
    PlacePlant = plant.GetPlantType();
}

void Imitater::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    const bool last = frame == clip.frameCount() - 1;
    if (seq == "idel") {
        // Without a cell it keeps idling and never turns.
        if (last && currGrid()) clip.SetSequence("turn");
    } else if (seq == "turn") {
        if (frame == kParticleFrame) {
            // Not pooled: a fresh copy that goes when its puff is over.
            const TemplateRef& puff = GameConf::Get().ImitaterParticle;
            if (puff.HasBuilder())
                if (eng::GameObject* obj = puff.Instantiate()) {
                    obj->transform()->SetPosition(transform()->position());
                    world().Destroy(obj, kParticleLife);
                }
        }
        if (last && !Role::IsClient()) Turn();
    }
}

void Imitater::Turn() {
    Grid* cell = currGrid();
    if (!cell) return;
    // Has to come before checkPlant, or the imitater itself would still stand in the cell being
    // checked.
    Dead({.waitTime = 1.0f, .deadRattle = true});  // out of the cell; its removal waits a second
    PlantManager* pm = PlantManager::Instance();
    PlantHooks* hooks = PlantHooks::Find();
    PlantBase* plant = pm ? pm->GetNewPlant(PlacePlant) : nullptr;
    if (plant) {
        const bool allowed = hooks && hooks->checkPlant && hooks->plantConfirm &&
                             hooks->checkPlant(plant, cell, NeedSunCode::Free, PlacePlayer);
        // A refused confirm has already sent the plant back to the pool itself.
        const bool placed =
            allowed && hooks->plantConfirm(plant, cell, NeedSunCode::Free, PlaceCode::Imitated, PlacePlayer);
        // Handles just the plant that failed the check; doing the same after a refused confirm
        // would return it to the pool twice.
        if (!allowed) {
            pm->PlantDeadRemove(plant);
        } else if (placed && isHypno) {
            const LV* lv = LV::Instance();
            // In a PvP level the new plant does not take over the hypno state here.
            if (!lv || lv->CurrLVType != LVType::PvP) {
                if (needHypnoPurple)
                    plant->Hypno(false);
                else
                    plant->RatThis(false);
            }
        }
    }
    Dead({.deadRattle = true});  // and now gone at once
}

// Undoes the sleep from within its own hook and hides the ZZZ object.
void Imitater::GoSleepSpecial() {
    GoAwake(false);
    if (eng::GameObject* z = ZZZ.Get()) z->SetActive(false);
}
