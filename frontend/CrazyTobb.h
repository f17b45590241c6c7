#pragma once
#include "core/AudioConf.h"
#include "engine/anim/Animator.h"
#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// The shopkeeper: idles, and talks when an article is described ("Change" 1 or 2) or makes
// small talk. His voice comes with the first of every three long talks and with each short one.
class CrazyTobb : public eng::Behaviour {
    ENG_SINGLETON(CrazyTobb)
public:
    eng::Ref<eng::Animator> animator;
    bool IsSpeak = false;
    int LongTalkNum = 0;

    void StoreOpneInit();
    void StoreLongTalk();
    void StoreShortTalk();
    // The end of a talk animation.
    void SpeakOver();

protected:
    void Awake() override;
    void Start() override;

private:
    void StartTalk();
    void Voice(const AudioClipRef& clip) const;
};
