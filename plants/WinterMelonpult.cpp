#include "plants/WinterMelonpult.h"

#include "core/GameConf.h"
#include "engine/anim/ClipPlayer.h"
#include "plants/BulletPult.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(WinterMelonpult)

void WinterMelonpult::OnInitForAll() {
    canFrozen = false;
    canIce = false;
}

void WinterMelonpult::OnInitForPlace() {
    Pult::PlaySequence(*this, "idel");
    SetRate(1.0f);
}

void WinterMelonpult::SetRate(float rate) {
    rate_ = rate;
    Pult::SetDirectRate(*this, rate);
}

// A speed change (chill, ice) keeps the direct rate of the clip playing.
void WinterMelonpult::ResetAnimSpeedEvent() { Pult::SetDirectRate(*this, rate_); }

void WinterMelonpult::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    const bool last = frame == clip.frameCount() - 1;
    if (seq == "idel") {
        if (frame == closeEyeFrame) StartCloseEyes();
        if ((frame == kCheckFrame || last) && currGrid()) CheckAttack();
    } else if (seq == "shoot") {
        if (frame == kFireFrame) CreateMelon();
        if (last) {
            Pult::PlaySequence(*this, "idel");
            SetRate(1.0f);
        }
    }
}

void WinterMelonpult::CheckAttack() {
    if (isSleeping || !currGrid()) return;
    const bool shoot = Pult::HaveTarget(*this);
    Pult::PlaySequence(*this, shoot ? "shoot" : "idel");
    SetRate(shoot ? kShootRate : 1.0f);
}

void WinterMelonpult::CreateMelon() {
    if (!currGrid()) return;
    Pult::ThrowAudio(*this);
    Pult::Launch(*this, Pult::ChooseTarget(*this), GameConf::Get().Wintermelon, creatBulletOffsetPos, 258.0f,
                 78.0f, attackValue());
}
