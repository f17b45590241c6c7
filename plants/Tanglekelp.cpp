/*
 * The kelp looks for prey from its idle animation, and a successful check hands the zombie to a
 * pooled grab object that does the timed work. That object later calls back for the closing splash
 * and then kills the kelp, so nothing here ends a grab. isAttack is the latch that keeps a second
 * grab from starting; it is set in Attack and cleared on placement.
 */
#include "plants/Tanglekelp.h"

#include <cmath>

#include "core/AudioConf.h"
#include "core/EFObj.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/MyTool.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "plants/Blasts.h"
#include "plants/PlantRegistry.h"
#include "plants/Tanglekelpgrab.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(Tanglekelp)

void Tanglekelp::BindFields(eng::BehaviourBinder<Tanglekelp>& b) {
    b.Field("WaterMask", &Tanglekelp::WaterMask);
}

void Tanglekelp::OnInitForAll() {
    // Attack turns the mask on and leaves it on, so initialisation has to start with it off.
    if (eng::SpriteMask* m = WaterMask.Get()) m->SetEnabled(false);
}

void Tanglekelp::OnInitForPlace() { isAttack = false; }

void Tanglekelp::FrameChangeEvent(eng::ClipPlayer& clip) {
    if (clip.sequenceName() != "idel") return;
    const int frame = clip.currentFrame();
    // The lane search runs at five points of the idle clip, not on each frame change.
    if (frame == 1 || frame == 20 || frame == 40 || frame == 60 || frame == 80) Attack();
    IdleBlink(clip);
}

void Tanglekelp::Attack() {
    const Grid* g = currGrid();
    if (!g || isSleeping || isAttack) return;
    const ZombieManager* zm = ZombieManager::Instance();
    if (!zm) return;
    const eng::Vec2 me = transform()->position();
    ZombieBase* z = zm->GetZombieByLineMinDisNoDir(g->Point.y, me, isHypno, false);
    zombie = z;
    // Just the one zombie returned is tested; if it is out of the water or out of reach, no other
    // is tried until a later check. A gap of 0.79 is in reach, a gap of 0.8 is not.
    if (!z || !z->InWater() || std::fabs(z->Position().x - me.x) >= kReach) return;

    if (eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().Tanglekelpgrab)) {
        if (auto* grab = obj->GetComponent<Tanglekelpgrab>())
            grab->Init(this, z, attackValue());
        else
            world().Destroy(obj);
    }
    if (eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().EFObj))
        if (auto* splash = obj->GetComponent<EFObj>())
            splash->CreateInit(z->Position().x - 0.8f, me.y + 0.5f, 3, {1, 1, 1, 1}, GetBulletSortOrder(0));
    isAttack = true;
    if (eng::SpriteMask* m = WaterMask.Get()) {
        // The range runs from the zombie's sorting order to the next one, which is the order
        // Tanglekelpgrab gives its clip.
        m->SetRange(z->SortOrder(), z->SortOrder() + 1);
        m->SetEnabled(true);
    }
}

// Tanglekelpgrab::Over calls this before Dead, while the kelp still stands at the position read
// here.
void Tanglekelp::CreateSplash() {
    const eng::Vec2 me = transform()->position();
    if (eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().EFObj))
        if (auto* splash = obj->GetComponent<EFObj>())
            splash->CreateInit(me.x - 0.75f, me.y + 0.85f, 3, {1, 1, 1, 1}, GetBulletSortOrder(0));
    const AudioConf& audio = AudioConf::Get();
    MyTool::RandomOne({[&] { Blasts::PlayAt(audio.DropWater, me); },
                       [&] { Blasts::PlayAt(audio.ZombieEnteringWater, me); }});
}
