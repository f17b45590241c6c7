/*
 * Plays "shoot" twice per volley, with ShootNum telling the passes apart.
 */
#include "plants/Repeater.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Repeater)

void Repeater::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    if (seq == "shoot") {
        if (clip.currentFrame() == kRepeatShootFrame) CreatePea();
        if (IsLast(clip)) {
            // The first pass ends with ShootNum 0, which becomes 1 and rewinds the clip; the
            // second finds 1 and ends the volley.
            if (ShootNum <= 0) {
                ++ShootNum;
                clip.SetCurrentFrame(0);  // the second pea
            } else {
                SetShoot(false, VolleyEndSpeed());
            }
        }
    } else if (seq == "idel") {
        RepeatIdle(clip);
    }
}

void Repeater::RepeatIdle(eng::ClipPlayer& clip) {
    // After a volley ShootNum is still 1, so this look is skipped until the last idle frame clears
    // it.
    if (clip.currentFrame() == 0 && ShootNum <= 0) CheckAttack();
    if (IsLast(clip)) ShootNum = 0;
    if (clip.currentFrame() == closeEyeFrame) StartCloseEyes();
}

void Repeater::CheckAttack() {
    if (isSleeping || !currGrid()) return;
    if (HaveTargetAhead(Line()))
        SetShoot(true);
    else
        BaseAnimSpeed(kIdleSpeed);
}
