/*
 * Alternates between watching and breathing. CheckAttack runs at two points of the idle clip and
 * switches to "shoot" when an enemy is in reach; that clip's frames trigger the picture, then the
 * damage, and its end goes back to idle. Targets are looked up afresh for the damage, so those
 * hurt may differ from the one that started the attack.
 */
#include "plants/FumeShroom.h"

#include <cmath>

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/MyTool.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "plants/Fume.h"
#include "plants/PlantRegistry.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(FumeShroom)

int FumeShroom::Line() const {
    const Grid* g = currGrid();
    // -1 stands for no cell; the methods that use the line check currGrid first, so it does not
    // reach the board queries.
    return g ? g->Point.y : -1;
}

void FumeShroom::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    const bool last = frame == clip.frameCount() - 1;
    if (seq == "idel") {
        if (frame == closeEyeFrame) StartCloseEyes();
        // Two checks per idle pass shorten the wait for an enemy that arrives just after one of
        // them.
        if (frame == 40 || last) CheckAttack();
    } else if (seq == "shoot") {
        if (frame == 50) CreateFume();
        if (frame == 100) HurtZombie();
        if (last) {
            // The faster shooting rate must be taken back here, or the idle clip would run at it
            // too.
            BaseAnimSpeed(1.0f);
            clip.SetSequence("idel");
        }
    }
}

void FumeShroom::CheckAttack() {
    if (isSleeping || !currGrid()) return;
    const eng::Vec2 pos = transform()->position();
    const int line = Line();
    bool near = false;
    // The nearest unit in front is enough to decide. With the plant at x = 2, a zombie at 7.5 is
    // 5.5 away and starts the attack, while one at 7.7 is 5.7 away and does not.
    if (const ZombieManager* zm = ZombieManager::Instance())
        if (const ZombieBase* z = zm->GetZombieByLineMinDistance(line, pos, isFacingLeft, isHypno, true))
            near = std::fabs(z->Position().x - pos.x) < kReach;
    // Enemy plants are searched only when no zombie is near. The side flag is passed inverted
    // here, unlike in the zombie query.
    if (!near)
        if (const MapManager* maps = MapManager::Instance())
            if (const PlantBase* p = maps->GetMinDisPlant(pos, line, isFacingLeft, !isHypno))
                near = std::fabs(p->transform()->position().x - pos.x) < kReach;
    if (!near) return;
    eng::ClipPlayer* body = clipController.Get();
    // Already being in "shoot" leaves the clip alone, so a volley is not restarted halfway.
    if (body && body->sequenceName() != "shoot") body->SetSequence("shoot");
    BaseAnimSpeed(kShootSpeed);
}

void FumeShroom::CreateFume() {
    if (!currGrid()) return;
    const eng::Vec2 pos = transform()->position();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayEFAudio(AudioConf::Get().Fume, pos.x, pos.y);
    eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().ShroomFumeParticle);
    if (!obj) return;
    eng::Transform* t = obj->transform();
    eng::Vec2 s = t->localScale();
    // The pooled picture may still be mirrored from its last user. Taking the absolute value first
    // makes the sign depend on this plant's facing alone.
    s.x = std::fabs(s.x) * (isFacingLeft ? -1.0f : 1.0f);
    t->SetLocalScale(s);
    if (auto* group = obj->GetComponent<eng::SortingGroup>()) group->SetSortingOrder(GetBulletSortOrder(0));
    // The offset is mirrored with the facing: from x = 3 the picture starts at 4.2 facing right
    // and at 1.8 facing left.
    const eng::Vec2 at = pos + (isFacingLeft ? MyTool::ReverseX(creatBulletOffsetPos) : creatBulletOffsetPos);
    if (Fume* fume = obj->GetComponent<Fume>())
        fume->Init(at);
    else
        t->SetPosition(at);
}

void FumeShroom::HurtZombie() {
    if (!currGrid()) return;
    const eng::Vec2 pos = transform()->position();
    const int line = Line();
    // Strictly ahead: a unit at exactly the plant's x, or behind it, is skipped even when the
    // query returns it.
    auto ahead = [&](float x) { return isFacingLeft ? x < pos.x : x > pos.x; };
    if (const ZombieManager* zm = ZombieManager::Instance())
        for (ZombieBase* z : zm->GetZombiesByLine(line, pos, kReach, isHypno, true))
            if (ahead(z->Position().x)) z->Hurt(attackValue(), {0.0f, 0.0f}, true, true);
    if (const MapManager* maps = MapManager::Instance())
        for (PlantBase* p : maps->GetLinePlant(pos, line, kReach, !isHypno))
            if (ahead(p->transform()->position().x))
                p->Hurt(static_cast<float>(attackValue()), {0.0f, 0.0f}, nullptr, false);
}
