/*
 * Turns hit-point changes into worn looks and chips: placement stores two thresholds and the
 * starting hit points, and updates are judged against them before the new value is saved.
 */
#include "plants/WallNut.h"

#include "engine/anim/ClipPlayer.h"
#include "plants/PlantRegistry.h"
#include "plants/WearLook.h"

LAWN_REGISTER_PLANT(WallNut)

void WallNut::OnInitForAll() { wearlook::Show(*this, 1, State2, State3); }

void WallNut::OnInitForPlace() {
    state1 = wearlook::Upper(MaxHp());
    state2 = wearlook::Lower(MaxHp());
    lastHp = hp;
}

void WallNut::HpUpdateEvents(ZombieBase* /*zombie*/, bool /*isFlat*/) {
    // A heal sheds no chips, yet the stage is worked out again and can go back.
    if (hp < lastHp) wearlook::ShedChips(*this);
    wearlook::Show(*this, wearlook::Stage(hp, state1, state2), State2, State3);
    lastHp = hp;
}

float WallNut::HandleHurt(float hurt, bool /*isFlat*/) { return wearlook::ToughHurt(*this, hurt); }

void WallNut::HurtAudio() { wearlook::ClearBiteAudio(*this); }

void WallNut::FrameChangeEvent(eng::ClipPlayer& clip) {
    if (clip.currentFrame() == closeEyeFrame) StartCloseEyes();
}
