/*
 * Runs the plant's attack from its clip's frame events, with the current sequence serving as the
 * state. Ground fire alternates between "idel" and "shoot", while a floating balloon zombie leads
 * through "rise", "shoothigh" and "down" back to "idel". Both attack checks refresh TargetZombie
 * through FindMinDisBalloon, and CreateThron hands that result to the thorn.
 */
#include "plants/Cactus.h"

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/MyTool.h"
#include "core/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "plants/BalloonTarget.h"
#include "plants/PlantRegistry.h"
#include "plants/Thron.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(Cactus)

namespace {
bool IsLast(const eng::ClipPlayer& clip) { return clip.currentFrame() == clip.frameCount() - 1; }
// A sequence that is already playing is not set again, so repeating the same decision leaves the
// clip running.
void SetSeq(eng::ClipPlayer* clip, const char* seq) {
    if (clip && clip->sequenceName() != seq) clip->SetSequence(seq);
}
}  // namespace

void Cactus::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    if (seq == "idel") {
        if (frame == closeEyeFrame) StartCloseEyes();
        if (frame == 0 && currGrid()) CheckAttack();
    } else if (seq == "shoot") {
        if (frame == kShootFrame) CreateThron(creatBulletOffsetPos);
        if (IsLast(clip) && currGrid()) CheckAttack();
    } else if (seq == "rise") {
        // No new search happens here: once risen, the plant plays "shoothigh" to its last frame
        // before HighCheckAttack can send it down, even if the balloon has gone meanwhile.
        if (IsLast(clip)) clip.SetSequence("shoothigh");
    } else if (seq == "shoothigh") {
        if (frame == kHighShootFrame) CreateThron(highOffset);
        if (IsLast(clip) && currGrid()) HighCheckAttack();
    } else if (seq == "down") {
        if (IsLast(clip)) clip.SetSequence("idel");
    }
}

void Cactus::FindMinDisBalloon() {
    TargetZombie = nullptr;
    const ZombieManager* zm = ZombieManager::Instance();
    const Grid* grid = currGrid();
    if (!zm || !grid) return;
    const eng::Vec2 pos = transform()->position();
    float best = 0.0f;
    for (ZombieBase* z : zm->GetZombiesByLine(grid->Point.y, pos, isFacingLeft, isHypno, false)) {
        const auto* balloon = dynamic_cast<const BalloonTarget*>(z);
        if (!balloon || !balloon->IsFly() || z->Hp() <= 0) continue;
        const eng::Vec2 d = z->Position() - pos;
        // Squared distance is enough for ranking: an offset of (3, 1) gives 10 and beats (3.5, 0)
        // with 12.25.
        const float dist = d.x * d.x + d.y * d.y;
        // The empty target lets the first candidate in whatever best holds; on equal distances the
        // earlier one stays.
        if (!TargetZombie || dist < best) {
            TargetZombie = z;
            best = dist;
        }
    }
}

void Cactus::CheckAttack() {
    if (isSleeping || !currGrid()) return;
    eng::ClipPlayer* body = clipController.Get();
    FindMinDisBalloon();
    // Balloons come first: a zombie on the ground is not even looked for while one floats ahead.
    if (TargetZombie) {
        SetSeq(body, "rise");
        return;
    }
    const eng::Vec2 pos = transform()->position();
    const int line = currGrid()->Point.y;
    bool target = false;
    if (const ZombieManager* zm = ZombieManager::Instance())
        target = zm->GetZombieByLineMinDistance(line, pos, isFacingLeft, isHypno, true) != nullptr;
    // Plants are searched only when no zombie was found, and with the side flag inverted because
    // the targets are those of the other side.
    if (!target)
        if (const MapManager* maps = MapManager::Instance())
            target = maps->GetMinDisPlant(pos, line, isFacingLeft, !isHypno) != nullptr;
    SetSeq(body, target ? "shoot" : "idel");
}

void Cactus::HighCheckAttack() {
    FindMinDisBalloon();
    if (!TargetZombie) SetSeq(clipController.Get(), "down");
}

void Cactus::CreateThron(eng::Vec2 offset) {
    const Grid* grid = currGrid();
    if (!grid) return;
    if (AudioManager* audio = AudioManager::Instance()) {
        const AudioConf& conf = AudioConf::Get();
        const eng::Vec2 at = transform()->position();
        audio->PlayEFAudio(world().random().Range(0, 2) == 0 ? conf.Throw : conf.Throw2, at.x, at.y);
    }
    eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().Thron);
    Thron* thorn = obj ? obj->GetComponent<Thron>() : nullptr;
    if (!thorn) return;
    thorn->transform()->SetParent(nullptr, true);
    // The offset is written for a plant facing right. Facing left at (4, 1), an offset of (0.6,
    // 0.2) starts the thorn at (3.4, 1.2).
    const eng::Vec2 start = transform()->position() + (isFacingLeft ? MyTool::ReverseX(offset) : offset);
    // For a level shot the target is empty, since CheckAttack picks "shoot" only after finding no
    // balloon.
    thorn->Init(attackValue(), start, grid->Point.y,
                isFacingLeft ? eng::Vec2{-1.0f, 0.0f} : eng::Vec2{1.0f, 0.0f}, GetBulletSortOrder(0), isHypno,
                TargetZombie.Get());
}
