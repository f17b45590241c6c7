/*
 * Pulls metal off zombies in a cycle of three clips. In "idel" CheckIron looks for a piece and
 * starts "attract", where GetIron takes it, clears CDover and starts the flight. The clip's end
 * leads to "absorb" and the recharge timer, whose CdOver drops the piece and goes back to "idel".
 * Equip holds at most one copy, and DropHeld empties it before a new pull, on init and on death.
 */
#include "plants/Magnetshroom.h"

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "plants/MagnetPiece.h"
#include "plants/PlantRegistry.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(Magnetshroom)

void Magnetshroom::BindFields(eng::BehaviourBinder<Magnetshroom>& b) {
    b.Field("sleep_", &Magnetshroom::sleep_).Field("eye", &Magnetshroom::eye);
}

void Magnetshroom::SetFace(const eng::Sprite& face) {
    if (eng::Renderer* r = REnderer.Get()) r->SetTexture("_SpecialTex", face);
}

void Magnetshroom::OnInitForAll() {
    SetFace(eye);
    DropHeld();
    CDover = true;
}

void Magnetshroom::OnInitForPlace() {
    isClosingEye = false;
    CDover = true;
}

void Magnetshroom::GoAwakeSpecial() { SetFace(eye); }
void Magnetshroom::GoSleepSpecial() { SetFace(sleep_); }
void Magnetshroom::DeadEvent() { DropHeld(); }

void Magnetshroom::DropHeld() {
    MagnetPiece::Destroy(Equip.Get());
    Equip = {};
}

void Magnetshroom::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    if (seq == "idel") {
        if (frame == kCheckFrame) CheckIron();
        if (frame == closeEyeFrame) OwnerCloseEyes();
    } else if (seq == "attract") {
        if (frame == kPullFrame) GetIron();
        if (frame == clip.frameCount() - 1) {
            // GetIron clears CDover when it takes a piece, so true here means the pull came up
            // empty and costs no recharge.
            if (CDover) {
                clip.SetSequence("idel");
            } else {
                clip.SetSequence("absorb");
                Invoke("CdOver", kRecharge, [this] { CdOver(); });
            }
        }
    }
}

void Magnetshroom::CheckIron() {
    if (!currGrid() || isSleeping) return;
    const ZombieManager* zm = ZombieManager::Instance();
    if (!zm) return;
    // With false GetEquipSprite only reports the piece; GetIron passes true to take it.
    for (ZombieBase* z : zm->GetZombies(transform()->position(), kReach, isHypno, false))
        if (z->GetEquipSprite(false)) {
            if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("attract");
            return;
        }
}

void Magnetshroom::GetIron() {
    const eng::Vec2 pos = transform()->position();
    // The search is done again because the zombie CheckIron saw may have died, walked off or lost
    // its piece since.
    if (const ZombieManager* zm = ZombieManager::Instance())
        for (ZombieBase* z : zm->GetZombies(pos, kReach, isHypno, false)) {
            const ZombiePart piece = z->GetEquipSprite(false);
            if (!piece) continue;
            DropHeld();
            // Copied before the call with true below takes the piece off the zombie. If no copy
            // can be made, Equip stays empty and the recharge still runs.
            Equip = MagnetPiece::Copy(piece, *z);
            CDover = false;
            DoFly();
            z->GetEquipSprite(true);
            break;
        }
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayEFAudio(AudioConf::Get().magnetshroom, pos.x, pos.y);
}

void Magnetshroom::DoFly() {
    const eng::Vec2 pos = transform()->position();
    StartRoutine(Fly({pos.x + 0.3f, pos.y + 0.3f}));
    if (eng::SpriteRenderer* held = Equip.Get()) held->SetSortingOrder(kFlyingOrder);
}

// The target is fixed at the start, in world coordinates. The routine ends when the piece arrives
// or is dropped.
eng::Routine Magnetshroom::Fly(eng::Vec2 target) {
    for (;;) {
        eng::SpriteRenderer* held = Equip.Get();
        if (!held) co_return;
        eng::Transform* t = held->transform();
        const eng::Vec2 d = target - t->position();
        if (d.Length() <= 0.1f) {
            held->SetSortingOrder(SortingOrder() + 1);
            co_return;
        }
        const float dt = co_await eng::FixedStep();
        // The piece may have been destroyed during the wait, so it is fetched anew through Equip.
        if (!Equip) co_return;
        t = Equip->transform();
        const eng::Vec2 left = target - t->position();
        const float len = left.Length();
        const float step = kFlySpeed * dt;
        // Lands exactly on the target when the step would overshoot: at 8 per second a step of
        // 0.02 s covers 0.16, more than the 0.1 that counts as arrived.
        t->SetPosition(len <= step ? target : t->position() + left * (step / len));
    }
}

void Magnetshroom::CdOver() {
    CDover = true;
    DropHeld();
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("idel");
}

void Magnetshroom::OwnerCloseEyes() {
    // The roll of the base's blink; the magnet blinks through its face layer.
    if (BlinkRoll()) StartRoutine(CloseEyes());
}

eng::Routine Magnetshroom::CloseEyes() {
    co_await eng::Wait(0.1f);
    SetFace(eye1);
    co_await eng::Wait(0.1f);
    SetFace(eye2);
    co_await eng::Wait(0.1f);
    SetFace(eye1);
    co_await eng::Wait(0.1f);
    // The plant may have fallen asleep or woken during the 0.4 s of the blink, so the face is
    // chosen now.
    SetFace(isSleeping ? sleep_ : eye);
    isClosingEye = false;
}
