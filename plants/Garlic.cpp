/*
 * Turns damage into a look and a reaction: placing fixes two health thresholds from the maximum,
 * and each health update compares the current health with them to choose the sprite.
 */
#include "plants/Garlic.h"

#include "engine/anim/ClipPlayer.h"
#include "plants/PlantRegistry.h"
#include "plants/WearLook.h"
#include "zombies/ZombieBase.h"

LAWN_REGISTER_PLANT(Garlic)

void Garlic::OnInitForAll() { wearlook::Show(*this, 1, State2, State3); }

void Garlic::OnInitForPlace() {
    state1 = wearlook::Upper(MaxHp());
    state2 = wearlook::Lower(MaxHp());
}

// Damage without a zombie, or a crush, changes the look alone.
void Garlic::HpUpdateEvents(ZombieBase* zombie, bool isFlat) {
    // A bite, not a crush: the biter is put off and changes lane.
    if (zombie && !isFlat) zombie->Yuck();
    wearlook::Show(*this, wearlook::Stage(hp, state1, state2), State2, State3);
}

void Garlic::FrameChangeEvent(eng::ClipPlayer& clip) {
    if (clip.currentFrame() == closeEyeFrame) StartCloseEyes();
}
