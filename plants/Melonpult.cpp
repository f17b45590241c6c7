#include "plants/Melonpult.h"

#include "core/GameConf.h"
#include "engine/anim/ClipPlayer.h"
#include "plants/BulletPult.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Melonpult)

void Melonpult::OnInitForPlace() {
    Pult::PlaySequence(*this, "idel");
    BaseAnimSpeed(1.0f);
}

void Melonpult::FrameChangeEvent(eng::ClipPlayer& clip) {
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
            BaseAnimSpeed(1.0f);
        }
    }
}

void Melonpult::CheckAttack() {
    if (isSleeping || !currGrid()) return;
    const bool shoot = Pult::HaveTarget(*this);
    Pult::PlaySequence(*this, shoot ? "shoot" : "idel");
    BaseAnimSpeed(shoot ? kShootSpeed : 1.0f);
}

void Melonpult::CreateMelon() {
    if (!currGrid()) return;
    Pult::ThrowAudio(*this);
    Pult::Launch(*this, Pult::ChooseTarget(*this), GameConf::Get().Melon, creatBulletOffsetPos, 273.0f, 93.0f,
                 attackValue());
}
