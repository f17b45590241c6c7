/*
 * Runs the volley from the frames of "shoot" and hands idle frames to RepeatIdle.
 */
#include "plants/GatlingPea.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(GatlingPea)

void GatlingPea::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    if (seq == "shoot") {
        const int frame = clip.currentFrame();
        for (int f : kShotFrames)
            if (frame == f) CreatePea();
        // Jumping to 121 replays frame 150 but not 120. Starting from ShootNum 0, two jumps give 3
        // + 3 = 6 peas.
        if (frame == kJumpFrame && ShootNum <= 1) {
            ++ShootNum;
            clip.SetCurrentFrame(kJumpTo);
            return;
        }
        if (IsLast(clip)) {
            SetRateDirect(kIdleSpeed * speedRate);
            clip.SetSequence("idel");
        }
    } else if (seq == "idel") {
        RepeatIdle(clip);
    }
}
