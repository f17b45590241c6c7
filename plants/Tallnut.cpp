#include "plants/Tallnut.h"

#include "core/AudioManager.h"
#include "engine/anim/ClipPlayer.h"
#include "plants/PlantRegistry.h"
#include "plants/WearLook.h"

LAWN_REGISTER_PLANT(Tallnut)

void Tallnut::OnInitForAll() { wearlook::Show(*this, 1, State2, State3); }

void Tallnut::OnInitForPlace() {
    state1 = wearlook::Upper(MaxHp());
    state2 = wearlook::Lower(MaxHp());
    lastHp = hp;
}

void Tallnut::HpUpdateEvents(ZombieBase* zombie, bool /*isFlat*/) {
    if (hp < lastHp) wearlook::ShedChips(*this);
    wearlook::Show(*this, wearlook::Stage(hp, state1, state2), State2, State3);
    lastHp = hp;
    if (hp <= 0.0f && zombie)
        if (AudioManager* audio = AudioManager::Instance()) {
            const eng::Vec2 at = transform()->position();
            audio->PlayEFAudio(AudioConf::Get().gulp, at.x, at.y);
        }
}

float Tallnut::HandleHurt(float hurt, bool /*isFlat*/) { return wearlook::ToughHurt(*this, hurt); }

void Tallnut::HurtAudio() { wearlook::ClearBiteAudio(*this); }

void Tallnut::FrameChangeEvent(eng::ClipPlayer& clip) {
    if (clip.currentFrame() == closeEyeFrame) StartCloseEyes();
}
