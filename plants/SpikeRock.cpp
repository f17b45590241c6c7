/*
 * Stabs through Spike's shared helpers and absorbs flat hits with a counter. At the end of an
 * attack pass CheckAttack chooses between another pass and idle, so stabbing goes on without an
 * idle clip in between.
 */
#include "plants/SpikeRock.h"

#include "engine/anim/ClipPlayer.h"
#include "plants/PlantRegistry.h"
#include "plants/Spike.h"

LAWN_REGISTER_PLANT(SpikeRock)

void SpikeRock::OnInitForAll() {
    noFlatNum = kCharges;
    SetSpikes(State1);
}

void SpikeRock::SetSpikes(const eng::Sprite& look) {
    if (eng::Renderer* r = REnderer.Get()) r->SetTexture("_SpecialTex", look);
}

float SpikeRock::HandleHurt(float hurt, bool isFlat) {
    // Ordinary damage passes through unchanged, as does a flat hit once no charges are left.
    if (!isFlat || noFlatNum <= 0) return hurt;
    // The look follows the count before the hit: 9 and 8 keep the intact spikes, 7 to 5 show
    // State2, 4 to 1 clear the texture. So the first change comes with the third crush, leaving 6.
    const int before = noFlatNum--;
    if (before >= 5 && before <= 7)
        SetSpikes(State2);
    else if (before <= 4)
        SetSpikes({});
    if (noFlatNum == 0) Dead({.deadRattle = true});
    return 0.0f;
}

void SpikeRock::CheckAttack() {
    if (!currGrid() || isSleeping) return;
    eng::ClipPlayer* body = clipController.Get();
    if (!body) return;
    body->SetSequence(Spike::ZombiesOn(*this, kReach).empty() ? "idel" : "attack");
}

void SpikeRock::Attack() { Spike::Stab(*this, kReach, attackValue()); }

void SpikeRock::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    const bool last = frame == clip.frameCount() - 1;
    if (seq == "attack") {
        if (last)
            CheckAttack();
        else if (frame == kStabFrame1 || frame == kStabFrame2)
            Attack();
    } else if (seq == "idel") {
        if ((frame == kCheckFrame || last) && currGrid()) CheckAttack();
        if (frame == closeEyeFrame) StartCloseEyes();
    }
}
