/*
 * Bobs the pad with two routines that start each other and blinks it from a third with random
 * waits. Placing starts both, the almanac just the bobbing, and OnInitForAll stops both.
 */
#include "plants/Lilypad.h"

#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Lilypad)

namespace {
// Steps of one half of the bobbing (counted, so the pad never drifts from its place).
constexpr int kHalfSteps = 12;
// Counted in thousandths; a change to kFloatStep or kFloatRange has to be repeated here by hand.
static_assert(kHalfSteps * 5 == 60, "0.06 in steps of 0.005");
}  // namespace

void Lilypad::OnInitForAll() {
    canIce = false;
    StopRoutine(floatRoutine_);
    StopRoutine(eyeRoutine_);
}

void Lilypad::OnInitForPlace() {
    StartBobbing();
    eyeRoutine_ = StartRoutine(CloseEye());
}

void Lilypad::OnInitForAlmanac() { StartBobbing(); }

void Lilypad::StartBobbing() {
    // Two bobbing routines at once would move the pad twice per step.
    StopRoutine(floatRoutine_);
    floatRoutine_ = StartRoutine(FloatUp());
}

void Lilypad::UpFloat() { transform()->Translate({0.0f, kFloatStep}); }
void Lilypad::DownFloat() { transform()->Translate({0.0f, -kFloatStep}); }

eng::Routine Lilypad::FloatUp() {
    for (int i = 0; i < kHalfSteps; ++i) {
        co_await eng::Wait(kFloatWait);
        UpFloat();
    }
    // Storing the new handle keeps StopRoutine aimed at the half that is running.
    floatRoutine_ = StartRoutine(FloatDown());
}

eng::Routine Lilypad::FloatDown() {
    for (int i = 0; i < kHalfSteps; ++i) {
        co_await eng::Wait(kFloatWait);
        DownFloat();
    }
    floatRoutine_ = StartRoutine(FloatUp());
}

eng::Routine Lilypad::CloseEye() {
    for (;;) {
        co_await eng::Wait(static_cast<float>(world().random().Range(4, 11)));
        StartCloseEyes();
    }
}
