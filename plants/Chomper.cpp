/*
 * Cycles through "idel", "bite", "chew" and "swallow". The idle checks start a bite, Attack
 * decides at the bite frame what was caught, and a timer ends the chewing by setting canSwallow.
 * The deciding side sends a record for the bite, the hit and the end of chewing. A guest skips the
 * checks and the attack, and sets the same flags from those records, so both sides run the same
 * frame code.
 */
#include "plants/Chomper.h"

#include <cmath>

#include "core/AudioConf.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/TemplateLoader.h"
#include "net/NetRecords.h"
#include "plants/Blasts.h"
#include "plants/PlantRegistry.h"
#include "plants/WearLook.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(Chomper)

void Chomper::BindFields(eng::BehaviourBinder<Chomper>& b) { b.Field("EatPlant", &Chomper::EatPlant); }

void Chomper::OnInitForPlace() {
    canSwallow = false;
    ShowEatPlant(false);
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("idel");
}

void Chomper::GoSleepSpecial() { GoAwake(false); }

void Chomper::ShowEatPlant(bool show) {
    eng::ClipPlayer* body = clipController.Get();
    if (!body) return;
    if (show)
        body->SetNewSprite(wearlook::Skin(EatPlant));
    else
        body->ClearNewSprite();
}

ZombieBase* Chomper::ZombieCandidate() const {
    const Grid* g = currGrid();
    const ZombieManager* zm = ZombieManager::Instance();
    if (!g || !zm) return nullptr;
    return zm->GetZombieByLineMinDistance(g->Point.y, transform()->position(), isFacingLeft, isHypno, true);
}

PlantBase* Chomper::PlantCandidate() const {
    const Grid* g = currGrid();
    const MapManager* maps = MapManager::Instance();
    if (!g || !maps) return nullptr;
    return maps->GetMinDisPlant(transform()->position(), g->Point.y, isFacingLeft, !isHypno);
}

void Chomper::StartBite(bool halfCheck, bool plant) {
    BaseAnimSpeed(2.0f);
    if (eng::ClipPlayer* body = clipController.Get()) {
        body->SetSequence("bite");
        // The check on idle frame 1 enters the bite at frame 6; the later check on frame 60 plays
        // it from the start.
        if (!halfCheck) body->SetCurrentFrame(kJumpFrame);
    }
    SendKindRecord(kBite, plant ? 1 : 0, 0);
}

void Chomper::CheckAttack(bool halfCheck) {
    if (isSleeping || !currGrid() || Role::IsClient()) return;
    const float x = transform()->position().x;
    // Reach is measured along x only and the limit is exclusive: with attackDis 2.6, a zombie
    // exactly 2.6 away is not bitten.
    if (const ZombieBase* z = ZombieCandidate(); z && std::fabs(z->Position().x - x) < attackDis) {
        StartBite(halfCheck, false);
        return;
    }
    if (const PlantBase* p = PlantCandidate(); p && std::fabs(p->transform()->position().x - x) < attackDis)
        StartBite(halfCheck, true);
}

bool Chomper::Attack() {
    // The target is searched again when the jaws close, as the one that started the bite may have
    // moved or died. A bite that finds nothing leaves isHit false and goes back to "idel".
    isHit = false;
    const float x = transform()->position().x;
    if (ZombieBase* z = ZombieCandidate()) {
        if (std::fabs(z->Position().x - x) < attackDis) {
            if (z->CanEatByChomper()) {
                // Drops a timer still pending from an earlier catch, which would otherwise cut
                // this chewing short.
                CancelInvoke("ChewEnd");
                // The hit points are read before the zombie is killed on the next line. The
                // division is on integers: 270 hp gives 270 / 80 = 3, so 3 * 3 + 6 = 15 s.
                Invoke("ChewEnd", ZombieChewTime(z->Hp()), [this] { ChewEnd(); });
                z->DirectDead({.canDropItem = true});
                isHit = true;
                eatPlant = false;
            } else {
                // A zombie too big to swallow is only hurt. isHit stays false, so no chewing
                // follows and the plant can bite again from "idel".
                z->Hurt(attackValue(), {0.0f, 0.0f}, true, true);
            }
            ShowEatPlant(false);
        }
        return isHit;
    }
    if (PlantBase* p = PlantCandidate(); p && std::fabs(p->transform()->position().x - x) < attackDis) {
        isHit = true;
        eatPlant = true;
        CancelInvoke("ChewEnd");
        // Read before the damage below, for the same reason as with zombies: 300 hp gives 3 * 3 +
        // 3 = 12 s.
        Invoke("ChewEnd", PlantChewTime(p->Hp()), [this] { ChewEnd(); });
        p->Hurt(10000.0f, {0.0f, 0.0f}, nullptr, false);
        ShowEatPlant(true);
    }
    return isHit;
}

void Chomper::ChewEnd() {
    canSwallow = true;
    SendKindRecord(kChewEnd, 0, 0);
}

void Chomper::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    const bool last = frame == clip.frameCount() - 1;
    if (seq == "bite") {
        if (frame == kBiteFrame) {
            if (!Role::IsClient()) Attack();
            Blasts::PlayAt(AudioConf::Get().BigChomp, transform()->position());
            if (isHit) SendKindRecord(kHit, eatPlant ? 1 : 0, 0);
        }
        if (last) {
            BaseAnimSpeed(1.0f);
            // isHit has to be settled by this frame, since it alone chooses between chewing and
            // going back to idle.
            clip.SetSequence(isHit ? "chew" : "idel");
        }
    } else if (seq == "chew") {
        // The flag is looked at only on the last frame of "chew", so the pass in progress is
        // always finished and the real chewing time can run past the timer.
        if (last && canSwallow) {
            canSwallow = false;
            clip.SetSequence("swallow");
        }
    } else if (seq == "swallow") {
        if (last) {
            ShowEatPlant(false);
            clip.SetSequence("idel");
        }
    } else if (seq == "idel") {
        if (frame == 1) CheckAttack(false);
        if (frame == kSecondCheck) CheckAttack(true);
        IdleBlink(clip);
    }
}

void Chomper::OnlineSynPlant(const SynItem& syn) {
    PlantBase::OnlineSynPlant(syn);
    // Records of other kinds are left to the base class, which has already been given this one.
    if (syn.SynCode[0] != 0) return;
    switch (syn.SynCode[1]) {
        case kBite:
            // Cleared at the start of each bite, so a guest's chomper chews only if the hit record
            // arrives before "bite" ends.
            isHit = false;
            BaseAnimSpeed(2.0f);
            if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("bite");
            ShowEatPlant(syn.SynCode[2] == 1);
            break;
        case kHit:
            isHit = true;
            eatPlant = syn.SynCode[2] == 1;
            break;
        case kChewEnd:
            canSwallow = true;
            break;
        default:
            break;
    }
}
