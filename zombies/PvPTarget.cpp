#include "zombies/PvPTarget.h"

#include <algorithm>

#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/LVManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldService.h"
#include "net/PvPSelector.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

namespace {
struct TargetTally : eng::WorldService {
    int red = 0, blue = 0;
};
TargetTally* Tally() {
    eng::World* w = eng::World::Current();
    return w ? &w->Service<TargetTally>() : nullptr;
}
bool Holds(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
}  // namespace

void PvPTarget::InitZombieHpState() {
    ClearStages();
    EquipRenderer = {};
    needChangeLine = false;
    needInWater = false;
}

void PvPTarget::ZombieOnDead(bool dropItem) {
    // A battle reset clears the board without drops: no target fell in play.
    if (!dropItem || Role::IsClient()) return;
    TargetDead(PlacePlayer);
}

void PvPTarget::UpdateThis() {
    if (PlacePlayer == shownFor_) return;
    shownFor_ = PlacePlayer;
    PvPSelector* lobby = PvPSelector::Instance();
    const bool blue = lobby && Holds(lobby->BlueTeamNames, PlacePlayer);
    if (eng::SpriteRenderer* r = body.Get()) r->SetSprite(blue ? blueLook : redLook);
}

void PvPTarget::TargetDead(const std::string& placePlayer) {
    PvPSelector* lobby = PvPSelector::Instance();
    TargetTally* tally = Tally();
    if (!lobby || !tally || placePlayer.empty()) return;
    int* count = nullptr;
    bool isRed = false;
    if (Holds(lobby->RedTeamNames, placePlayer)) {
        count = &tally->red;
        isRed = true;
    } else if (Holds(lobby->BlueTeamNames, placePlayer)) {
        count = &tally->blue;
    }
    if (!count) return;
    if (++*count == kTargetsToLose)
        if (LVManager* lvm = LVManager::Instance()) lvm->GameOver({0.0f, 0.0f}, isRed);
}

int PvPTarget::RedDown() { return Tally() ? Tally()->red : 0; }
int PvPTarget::BlueDown() { return Tally() ? Tally()->blue : 0; }

void PvPTarget::ResetTally(eng::World& world) {
    TargetTally& t = world.Service<TargetTally>();
    t.red = t.blue = 0;
}

LAWN_REGISTER_ZOMBIE(PvPTarget)

void PvPTarget::BindFields(eng::BehaviourBinder<PvPTarget>& b) {
    b.Field("redLook", &PvPTarget::redLook)
        .Field("blueLook", &PvPTarget::blueLook)
        .Field("body", &PvPTarget::body);
}
