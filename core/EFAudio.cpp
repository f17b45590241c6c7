/*
 * Runs one sound from Init to Close: Init starts the clip and sets live_, Update polls for its
 * end, and Close has AudioManager drop it and returns the object to the pool. live_ makes Close
 * act once per life, whoever calls it. PlayClipName must stay unchanged in between, as it names
 * the count to lower.
 */
#include "core/EFAudio.h"

#include "core/AudioManager.h"
#include "core/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"

void EFAudio::Init(const AudioClipRef& clip, float Volume) {
    auto* src = GetComponent<eng::AudioSource>();
    if (!src) src = gameObject()->AddComponent<eng::AudioSource>();
    audioSource = eng::Ref<eng::AudioSource>(src);
    src->SetLoop(false);
    src->SetClip(clip.name);
    src->SetVolume(Volume);
    src->Play();
    PlayClipName = clip.name;
    live_ = true;
}

void EFAudio::Close() {
    if (!live_) return;  // already back in the pool
    live_ = false;
    if (AudioManager* am = AudioManager::Instance()) am->RemoveEFAudio(this, PlayClipName);
    PoolManager::Instance().PushObj(AudioConf::Get().EFAudio, gameObject());
}

void EFAudio::Update() {
    eng::AudioSource* src = audioSource.Get();
    if (live_ && (!src || !src->isPlaying())) Close();
}

void EFAudio::RegisterClass(eng::World& world) { world.templates().RegisterBehaviour<EFAudio>("EFAudio"); }
