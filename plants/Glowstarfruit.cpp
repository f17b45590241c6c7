/*
 * Runs a clip-driven cycle in two poses: idle passes send out probe stars, a probe that finds
 * something raises NeedShoot or NeedShootTurned through CheckZombieResult, and the last idle frame
 * turns those flags into the next clip. A pattern that belongs to the other pose is reached
 * through "turn" or "turnback", and the turn clip then leads straight into the volley. CheckAttack
 * runs just before that choice and decides whether the big star takes precedence. IsTurned holds
 * the pose, while TurnedChange marks the pattern of the stars being made.
 */
#include "plants/Glowstarfruit.h"

#include <cmath>

#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "plants/BigGreenStar.h"
#include "plants/GreenStar.h"
#include "plants/PlantRegistry.h"
#include "plants/Starfruit.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(Glowstarfruit)

void Glowstarfruit::BindFields(eng::BehaviourBinder<Glowstarfruit>& b) {
    b.Field("Firefly", &Glowstarfruit::Firefly);
}

namespace {
bool IsLast(const eng::ClipPlayer& clip) { return clip.currentFrame() == clip.frameCount() - 1; }
}  // namespace

void Glowstarfruit::FrameChangeEvent(eng::ClipPlayer& clip) {
    // A copy, so the name stays that of the pass being handled even after SetSequence has changed
    // the clip.
    const std::string seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    if (seq == "idel" || seq == "idel2") {
        if (frame == closeEyeFrame) StartCloseEyes();
        // The probe runs early in the pass, which leaves the stars until the last frame to report
        // before a clip is chosen.
        if (frame == kProbeFrame) CreateStar(true, TurnedChange);
        if (!IsLast(clip)) return;
        CheckAttack();
        if (seq == "idel") {
            if (CanBigStar) {
                clip.SetSequence("supershoot");
            } else if (NeedShoot) {
                TurnedChange = false;
                clip.SetSequence("shoot");
            } else if (NeedShootTurned) {
                clip.SetSequence("turn");
            }
        } else {
            // The super shot exists only in the normal pose, so here a due one goes through
            // "turnback" first; without it, a turned target is served at once because the plant
            // already stands the right way.
            if (!CanBigStar && NeedShootTurned) {
                TurnedChange = true;
                clip.SetSequence("shoot2");
            } else if (CanBigStar || NeedShoot) {
                clip.SetSequence("turnback");
            }
        }
    } else if (seq == "turn") {
        if (!IsLast(clip)) return;
        TurnedChange = true;
        NeedShootTurned = false;
        IsTurned = true;
        clip.SetSequence("shoot2");
    } else if (seq == "turnback") {
        if (!IsLast(clip)) return;
        IsTurned = false;
        TurnedChange = false;
        NeedShoot = false;
        clip.SetSequence(CanBigStar ? "supershoot" : "shoot");
    } else if (seq == "shoot" || seq == "shoot2") {
        if (frame == kShootFrame) CreateStar(false, IsTurned);
        if (!IsLast(clip)) return;
        // Both flags are dropped after a volley, so a target that is still there must be found
        // again by a new probe before the next one.
        NeedShoot = NeedShootTurned = false;
        clip.SetSequence(seq == "shoot" ? "idel" : "idel2");
    } else if (seq == "supershoot") {
        if (frame == 0) {
            eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().BigGreenStar);
            BigGreenStar* star = obj ? obj->GetComponent<BigGreenStar>() : nullptr;
            BigStar = star;
            const Grid* grid = currGrid();
            if (star)
                star->Init(kBigStarAttack, transform()->position(), grid ? grid->Point.y : -1,
                           isFacingLeft ? eng::Vec2{-1.0f, 0.0f} : eng::Vec2{1.0f, 0.0f}, isHypno);
        }
        // The star grows in place from frame 0 and starts moving here. Letting go of the reference
        // keeps DeadEvent from launching it a second time.
        if (frame == kBigStarLaunchFrame) {
            if (BigGreenStar* star = BigStar.Get()) star->GoMove();
            BigStar = nullptr;
        }
        if (IsLast(clip)) {
            CanBigStar = HaveBigStar = false;
            clip.SetSequence("idel");
            Invoke("Recharge", kRecharge, [this] { Recharge(); });
        }
    }
}

void Glowstarfruit::Recharge() { HaveBigStar = true; }

void Glowstarfruit::CheckZombieResult(bool isTurned) {
    if (isTurned)
        NeedShootTurned = true;
    else
        NeedShoot = true;
}

// Sets CanBigStar from the nearest zombie in the lane, or, failing that, from the nearest plant of
// the other side. The reach is strict: a target 4.8 away counts, one 4.9 away does not. Without a
// cell or while asleep, a charged plant keeps its earlier answer.
void Glowstarfruit::CheckAttack() {
    if (!HaveBigStar) {
        CanBigStar = false;
        return;
    }
    const Grid* grid = currGrid();
    if (!grid || isSleeping) return;
    const eng::Vec2 pos = transform()->position();
    const int line = grid->Point.y;
    bool near = false;
    if (const ZombieManager* zm = ZombieManager::Instance())
        if (const ZombieBase* z = zm->GetZombieByLineMinDistance(line, pos, isFacingLeft, isHypno, true))
            near = std::fabs(z->Position().x - pos.x) < kSuperShotReach;
    if (!near)
        if (const MapManager* maps = MapManager::Instance())
            if (const PlantBase* p = maps->GetMinDisPlant(pos, line, isFacingLeft, !isHypno))
                near = std::fabs(p->transform()->position().x - pos.x) < kSuperShotReach;
    CanBigStar = near;
}

void Glowstarfruit::Fire(eng::Vec2 dir, int line, bool isCheck) {
    eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().GreenStar);
    GreenStar* star = obj ? obj->GetComponent<GreenStar>() : nullptr;
    if (!star) return;
    star->Init(attackValue(), transform()->position(), line, dir, this, isCheck, isHypno);
    star->transform()->SetParent(nullptr, true);
}

// Needs a cell, which CreateStar has checked. Entries 0 and 1 of the pattern are skipped, since
// CreateStar fires the two vertical stars itself; with these three a volley has five.
void Glowstarfruit::CheckTurned(bool isCheck) {
    Starfruit::Shot shots[5];
    Starfruit::Pattern(true, isFacingLeft, currGrid()->Point.y, shots);
    for (int i = 2; i < 5; ++i) Fire(shots[i].dir, shots[i].line, isCheck);
}

void Glowstarfruit::CheckNormal(bool isCheck) {
    Starfruit::Shot shots[5];
    Starfruit::Pattern(false, isFacingLeft, currGrid()->Point.y, shots);
    for (int i = 2; i < 5; ++i) Fire(shots[i].dir, shots[i].line, isCheck);
}

void Glowstarfruit::CreateStar(bool isCheck, bool isTurned) {
    if (!currGrid() || isSleeping) return;
    Fire({0.0f, 1.0f}, -1, isCheck);
    Fire({0.0f, -1.0f}, -1, isCheck);
    // A probe follows the pattern it was asked for, but real stars follow the plant's pose,
    // whatever the argument says.
    if (isCheck ? isTurned : IsTurned)
        CheckTurned(isCheck);
    else
        CheckNormal(isCheck);
    // Flipped only after all five stars are made, because GreenStar::Init copies TurnedChange into
    // each of them. A normal volley starts with false and leaves true, so the next idle pass
    // probes the turned pattern first.
    TurnedChange = !TurnedChange;
}

void Glowstarfruit::OnInitForCreate() {
    if (eng::ParticleSystem* fly = Firefly.Get()) fly->gameObject()->SetActive(false);
}

void Glowstarfruit::OnInitForPlace() {
    BigStar = nullptr;
    HaveBigStar = true;
    NeedShoot = NeedShootTurned = IsTurned = CanBigStar = false;
    if (eng::ParticleSystem* fly = Firefly.Get()) fly->gameObject()->SetActive(true);
}

void Glowstarfruit::DeadEvent() {
    // A plant that dies while the big star is still growing launches it early instead of leaving
    // it hanging.
    if (BigGreenStar* star = BigStar.Get()) star->GoMove();
    BigStar = nullptr;
}
