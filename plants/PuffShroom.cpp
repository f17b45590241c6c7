/*
 * Runs a mushroom that shoots along its lane, driven by the frames of its body clip. Certain
 * "idel" frames call CheckAttack, which goes to "shoot" when TargetWithin finds an enemy; the
 * firing frame calls CreatePuff, and the last frame returns to "idel" for the next look. The
 * frames and the puff's traits come from virtual hooks, so a derived kind can change them and keep
 * this path.
 */
#include "plants/PuffShroom.h"

#include <cmath>

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/MyTool.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "plants/PlantRegistry.h"
#include "plants/ShroomPuff.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(PuffShroom)

bool PuffShroom::IsLast(const eng::ClipPlayer& clip) { return clip.currentFrame() == clip.frameCount() - 1; }

int PuffShroom::Line() const {
    const Grid* g = currGrid();
    return g ? g->Point.y : -1;
}

void PuffShroom::Play(const char* seq) {
    eng::ClipPlayer* body = clipController.Get();
    if (body && body->sequenceName() != seq) body->SetSequence(seq);
}

void PuffShroom::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    if (seq == "idel") {
        if (frame == IdleCheckFrame() || IsLast(clip)) CheckAttack();
        if (frame == closeEyeFrame) StartCloseEyes();
    } else if (seq == "shoot") {
        if (frame == FireFrame()) CreatePuff();
        if (IsLast(clip)) Play("idel");
    }
}

// A zombie beyond the range does not end the search: with range 4.9, a zombie 6 away and an enemy
// plant 3 away still give true. isHypno goes to the plant query negated, as that one is asked for
// the plants' side.
bool PuffShroom::TargetWithin(float range) const {
    const eng::Vec2 pos = transform()->position();
    const int line = Line();
    if (const ZombieManager* zm = ZombieManager::Instance())
        if (const ZombieBase* z = zm->GetZombieByLineMinDistance(line, pos, isFacingLeft, isHypno, true))
            if (range < 0.0f || std::fabs(z->Position().x - pos.x) < range) return true;
    if (const MapManager* maps = MapManager::Instance())
        if (const PlantBase* p = maps->GetMinDisPlant(pos, line, isFacingLeft, !isHypno))
            if (range < 0.0f || std::fabs(p->transform()->position().x - pos.x) < range) return true;
    return false;
}

void PuffShroom::CheckAttack() {
    if (!currGrid() || isSleeping) return;
    Play(TargetWithin(kRange) ? "shoot" : "idel");
}

void PuffShroom::CreatePuff() {
    if (!currGrid()) return;
    const eng::Vec2 pos = transform()->position();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayEFAudio(AudioConf::Get().Puff, pos.x, pos.y);
    eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().ShroomPuff);
    ShroomPuff* puff = obj ? obj->GetComponent<ShroomPuff>() : nullptr;
    if (!puff) return;
    // Without a parent the puff flies in world space.
    obj->transform()->SetParent(nullptr);
    // The offset is mirrored for a plant facing left: at x 2 with offset 0.3 the puff starts at
    // 1.7 instead of 2.3.
    const eng::Vec2 offset = isFacingLeft ? MyTool::ReverseX(creatBulletOffsetPos) : creatBulletOffsetPos;
    const eng::Vec2 dir = isFacingLeft ? eng::Vec2{-1.0f, 0.0f} : eng::Vec2{1.0f, 0.0f};
    puff->Init(attackValue(), pos + offset, Line(), dir, GetBulletSortOrder(0), PuffNeedDis(), isHypno,
               PuffIsLow());
}
