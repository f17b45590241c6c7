/*
 * Drives the shopkeeper's talk animation and voice. A talk starts only while IsSpeak is false;
 * StartTalk sets it, and the animator's "SpeakOver" event clears it and returns "Change" to 0.
 */
#include "frontend/CrazyTobb.h"

#include "core/AudioManager.h"
#include "core/MyTool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

void CrazyTobb::Awake() {
    if (!animator) animator = gameObject()->GetComponent<eng::Animator>();
    if (animator) animator->RegisterEvent(this, "SpeakOver", [this] { SpeakOver(); });
}

void CrazyTobb::Start() {
    if (!animator) animator = gameObject()->GetComponent<eng::Animator>();
}

// Clears a talk that was cut short, which would otherwise block new ones, and makes the next long
// talk a voiced one.
void CrazyTobb::StoreOpneInit() {
    LongTalkNum = 0;
    IsSpeak = false;
    if (animator) {
        animator->SetInteger("Change", 0);
        animator->Play("enter", 0.0f);
    }
}

void CrazyTobb::StartTalk() {
    IsSpeak = true;
    // The upper bound is excluded, so this gives 1 or 2.
    if (animator) animator->SetInteger("Change", world().random().Range(1, 3));
}

void CrazyTobb::StoreLongTalk() {
    if (IsSpeak) return;
    StartTalk();
    if (LongTalkNum == 0) {
        const AudioConf& a = AudioConf::Get();
        MyTool::RandomOne({[&] { Voice(a.CrazyTobbLong1); }, [&] { Voice(a.CrazyTobbLong2); },
                           [&] { Voice(a.CrazyTobbLong3); }});
    }
    // Counts 0, 1, 2, 0, so the first, fourth and seventh talks are voiced. Calls refused during a
    // talk do not count.
    LongTalkNum = (LongTalkNum + 1) % 3;
}

void CrazyTobb::StoreShortTalk() {
    if (IsSpeak) return;
    StartTalk();
    const AudioConf& a = AudioConf::Get();
    MyTool::RandomOne({[&] { Voice(a.CrazyTobbShort1); }, [&] { Voice(a.CrazyTobbShort2); },
                       [&] { Voice(a.CrazyTobbShort3); }});
}

void CrazyTobb::SpeakOver() {
    IsSpeak = false;
    if (animator) animator->SetInteger("Change", 0);
}

// Heard only while the store is the view.
void CrazyTobb::Voice(const AudioClipRef& clip) const {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    eng::Vec2 at = transform()->position();
    audio->PlayEFAudio(clip, at.x, at.y, false);
}
