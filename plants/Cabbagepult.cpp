#include "plants/Cabbagepult.h"

#include "core/GameConf.h"
#include "engine/anim/ClipPlayer.h"
#include "plants/BulletPult.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Cabbagepult)

void Cabbagepult::OnInitForPlace() {
    Pult::PlaySequence(*this, "idel");
    BaseAnimSpeed(1.0f);
}

void Cabbagepult::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    const bool last = frame == clip.frameCount() - 1;
    if (seq == "idel") {
        if (frame == closeEyeFrame) StartCloseEyes();
        if (last && currGrid()) CheckAttack();
    } else if (seq == "shoot") {
        if (frame == kFireFrame) CreateCabbage();
        if (last) {
            Pult::PlaySequence(*this, "idel");
            BaseAnimSpeed(1.0f);
        }
    }
}

void Cabbagepult::CheckAttack() {
    if (isSleeping || !currGrid()) return;
    const bool shoot = Pult::HaveTarget(*this);
    Pult::PlaySequence(*this, shoot ? "shoot" : "idel");
    BaseAnimSpeed(shoot ? kShootSpeed : 1.0f);
}

void Cabbagepult::CreateCabbage() {
    if (!currGrid()) return;
    Pult::ThrowAudio(*this);
    Pult::Launch(*this, Pult::ChooseTarget(*this), GameConf::Get().Cabbage, {-0.27f, 0.75f}, -57.0f, 123.0f,
                 attackValue());
}
