#include "zombies/SwampGargantuar.h"

#include "core/AudioConf.h"
#include "core/GameConf.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "zombies/CharredZombie.h"
#include "zombies/Crocodile.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

namespace {
constexpr eng::Vec2 kCharredOffset{-0.8f, 1.65f};
// The burnt swamp giant is the burnt giant's clip in pictures of its own, one per part.
const char* const kCharredPictures = "art/zombies/CharredSwampGargantuar/{part}.svg";
}  // namespace

void SwampGargantuar::BindRider(eng::ClipPlayer* clip) {
    CrocodileSprites = {{clip, "_CrocTex"}};
    CrocodileRope = {clip, "_RopeTex"};
}

void SwampGargantuar::ShowRider(bool show) {
    CrocodileRope.Show(show);
    for (const ZombiePart& p : CrocodileSprites) p.Show(show);
}

void SwampGargantuar::InitZombieHpState() {
    // 1. The speed value and the blue eyes' bonus are the row's; every swamp giant takes butter,
    // ice and chill (the giant's set-up allows them and no hat takes them away).
    defSpeed = Stats().speed;
    isNoCrocodile = false;
    Gargantuar::InitZombieHpState();
}

void SwampGargantuar::SetUpSubKind() {
    if (BlueEyed()) {
        AddSpeed = Stats().Own("AddSpeed");
        ResetSpeedRate();
        HeadRenderer.SetPicture(NormalBlueHead);
    }
    if (Type == SwampGargantuarType::NoCrocodile || Type == SwampGargantuarType::BlueeyeNoCrocodile) {
        isNoCrocodile = true;
        ShowRider(false);
    }
}

// --- the crocodile ----------------------------------------------------------------------------------

// As the giant's throw, but with no test for death first: a dead swamp giant refuses the state and
// animator change anyway.
void SwampGargantuar::ThrowCrocodile(bool synClient) { StartThrow(synClient); }

ZombieBase* SwampGargantuar::MakeRider(ZombieManager& zm, int lane, eng::Vec2 at, float dir) {
    eng::GameObject* obj = zm.CreateOneZombie(GameConf::Get().Crocodile, lane,
                                              {at.x - kCrocodileStart.x * dir, at.y + kCrocodileStart.y});
    return obj ? obj->GetComponent<Crocodile>() : nullptr;
}

void SwampGargantuar::LaunchRider(ZombieBase& rider, eng::Vec2 goal) {
    static_cast<Crocodile&>(rider).ThrowInit(goal);
}

void SwampGargantuar::RiderThrown() {
    for (const ZombiePart& s : CrocodileSprites) s.Show(false);
    const AudioConf& a = AudioConf::Get();
    PlayAudio(world().random().Range(0, 2) == 0 ? a.crocodileYell1 : a.crocodileYell2);
    CrocodileRope.Show(false);
    isNoCrocodile = true;
}

// --- death ------------------------------------------------------------------------------------------

void SwampGargantuar::PlaceCharred() {
    if (eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().CharredZombie))
        if (auto* corpse = obj->GetComponent<CharredZombie>()) {
            if (corpse->Swampgar.empty()) corpse->Swampgar = eng::Sprite{kCharredPictures};
            corpse->InitCharred(CharredZombie::kSwampGargantuar, Position(), kCharredOffset, SortOrder(),
                                isFacingLeft);
        }
    DirectDead({.canDropItem = true, .synClient = true});
}

LAWN_REGISTER_ZOMBIE(SwampGargantuar)

void SwampGargantuar::BindFields(eng::BehaviourBinder<SwampGargantuar>& b) {
    BindGiantFields(b);
    b.Field("NormalBlueHead", &SwampGargantuar::NormalBlueHead)
        .Field("BungeeBlueHead", &SwampGargantuar::BungeeBlueHead)
        .Field("hat1", &SwampGargantuar::hat1)
        .Field("hat2", &SwampGargantuar::hat2)
        .Field("hat3", &SwampGargantuar::hat3);
}
