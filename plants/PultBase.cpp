/*
 * Turns the frames of the body clip into a catapult's look for a target, its throw and its return
 * to idle. Each switch of sequence here also sets the rate that goes with it. The rate is kept in
 * rate_ without speedRate, so a later speed change can apply it afresh.
 */
#include "plants/PultBase.h"

#include "engine/anim/ClipPlayer.h"

void PultBase::OnInitForPlace() {
    PlaySequence("idel");
    SetRate(1.0f);
}

void PultBase::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    const bool last = frame == clip.frameCount() - 1;
    if (seq == "idel") {
        if (frame == closeEyeFrame) StartCloseEyes();
        if ((frame == CheckFrame() || last) && currGrid()) CheckAttack();
    } else if (seq == "shoot") {
        if (frame == FireFrame()) Fire();
        if (last) {
            PlaySequence("idel");
            SetRate(1.0f);
        }
    }
}

void PultBase::CheckAttack() {
    if (isSleeping || !currGrid()) return;
    const bool shoot = Pult::HaveTarget(*this);
    OnCheck(shoot);
    PlaySequence(shoot ? "shoot" : "idel");
    SetRate(shoot ? ShootRate() : 1.0f);
}

PultTarget PultBase::Aim() {
    // The target is chosen anew at the throw, as the one seen by CheckAttack may be gone; the
    // sound plays even if none is left.
    if (!currGrid()) return {};
    Pult::ThrowAudio(*this);
    return Pult::ChooseTarget(*this);
}

void PultBase::SetRate(float rate) {
    rate_ = rate;
    if (DirectRate())
        ApplyDirectRate();
    else
        BaseAnimSpeed(rate);
}

// A speed change (chill, ice) keeps the direct rate of the clip playing.
void PultBase::ResetAnimSpeedEvent() {
    if (DirectRate()) ApplyDirectRate();
}

void PultBase::ApplyDirectRate() {
    // For example, rate_ 1.5 at speedRate 0.5 plays at 0.75.
    if (eng::ClipPlayer* body = clipController.Get()) body->SetPlayRate(isIcetrap ? 0.0f : rate_ * speedRate);
}

void PultBase::PlaySequence(const char* seq) {
    eng::ClipPlayer* body = clipController.Get();
    if (body && body->sequenceName() != seq) body->SetSequence(seq);
}
