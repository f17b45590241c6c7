/*
 * Runs two clocks side by side: Grow counts awake seconds on host and guest alike, while the
 * production timer is not started on a guest. Both meet in Sunsum, read when a glow ends, so a
 * glow that began small can still yield a big sun. Sleep stops the growth clock and keeps its
 * count.
 */
#include "plants/SunShroom.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/SkyManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(SunShroom)

void SunShroom::OnInitForPlace() {
    // Placing resets all growth state, so the field defaults of 20 and 150 give way to 15 and 120.
    IsLow = true;
    isBig = false;
    Sunsum = kSmallSun;
    growTime = kGrowSeconds;
    GrowCoroutine = {};
    StartGrow();
    if (!Role::IsClient())
        InvokeRepeating("CreateSun", createSunTime * 0.5f, createSunTime, [this] { CreateSun(); });
}

void SunShroom::StartGrow() {
    // Stopping the old countdown first keeps two from running at once and doubling the growth
    // speed.
    StopRoutine(GrowCoroutine);
    if (growTime > 0) GrowCoroutine = StartRoutine(Grow());
}

eng::Routine SunShroom::Grow() {
    while (growTime > 0) {
        co_await eng::Wait(1.0f);
        // The count lives in the field, so sleep after 50 s leaves 70 to go; the second under way
        // is lost.
        --growTime;
    }
    GrowCoroutine = {};
    // Value and height change at once, but isBig waits for the last frame of "grow".
    Sunsum = kBigSun;
    IsLow = false;
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("grow");
    if (AudioManager* audio = AudioManager::Instance()) {
        const eng::Vec2 at = transform()->position();
        audio->PlayEFAudio(AudioConf::Get().plantgrow, at.x, at.y);
    }
}

void SunShroom::GoSleepSpecial() {
    if (eng::Renderer* r = REnderer.Get(); r && !sleepEye.empty()) r->SetTexture("_EyeTex", sleepEye);
    // Grown (or growing when it dozed off): it sleeps in its big look.
    if (growTime <= 0) {
        isBig = true;
        if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("bigidel");
    }
    StopRoutine(GrowCoroutine);
}

void SunShroom::GoAwakeSpecial() {
    if (growTime <= 0) {
        isBig = true;
        if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("bigidel");
        return;
    }
    if (currGrid()) StartGrow();
}

void SunShroom::CreateSun() {
    if (!NormalProduceCondition()) return;
    const SkyManager* sky = SkyManager::Instance();
    const bool day = !sky || sky->GetIsDay();
    // One of the four draws passes. A missing sky manager counts as day.
    if (day && world().random().Range(0, 4) != 3) return;
    SendKindRecord();
    Glow();
}

void SunShroom::Glow() {
    BrightnessEffect2(lightTime, [this] { InstantiateSun(); });
}

void SunShroom::InstantiateSun() {
    // The plant may have lost its cell during the glow.
    if (!currGrid()) return;
    if (SkyManager* sky = SkyManager::Instance())
        sky->CreatePlantSun(transform()->position(), static_cast<float>(Sunsum), true, PlacePlayer);
}

void SunShroom::OnlineSynPlant(const SynItem& syn) {
    PlantBase::OnlineSynPlant(syn);
    if (syn.SynCode[0] == 0) Glow();
}

void SunShroom::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    if (seq == "idel") {
        if (clip.currentFrame() == closeEyeFrame) StartCloseEyes();
    } else if (seq == "grow" && clip.currentFrame() == clip.frameCount() - 1) {
        isBig = true;
        clip.SetSequence("bigidel");
    }
}
