/*
 * Plays a cloud clip once per use and goes back to the pool by itself: OnEnable rewinds the clip
 * and subscribes to its frames, and the last frame calls Dead.
 */
#include "plants/Fume.h"

#include "core/GameConf.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"

void Fume::Init(eng::Vec2 pos) {
    transform()->SetPosition(pos);
    transform()->SetZ(0.0f);
}

void Fume::Dead() { PoolManager::Instance().PushObj(GameConf::Get().ShroomFumeParticle, gameObject()); }

void Fume::OnEnable() {
    eng::ClipPlayer* c = clip.Get();
    if (!c) return;
    // Looping is off so that the clip runs to its end once; without a clip nothing here would call
    // Dead.
    c->SetLoop(false);
    c->Restart();
    // Listeners end with every pool return, so each use subscribes again.
    listener_ = c->onFrameChanged.Add(this, [this](eng::ClipPlayer& p) {
        if (p.currentFrame() == p.frameCount() - 1) Dead();
    });
}

void Fume::RegisterClass(eng::World& world) {
    world.templates().RegisterBehaviour<Fume>("Fume").Field("clip", &Fume::clip);
}
