/*
 * Plays a clip once on a pooled object. CreateInit sets up the ClipPlayer and listens to its frame
 * signal, FrameChangeEvent marks the last frame in parkDue_, and LateUpdate then calls Park.
 * Pooling waits for LateUpdate so the object is not put away while its player is still raising the
 * signal.
 */
#include "core/EFObj.h"

#include "board/MapBase.h"
#include "core/GameConf.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

void EFObj::CreateInit(float x, float y, int Type, eng::Color color, int sort) {
    transform()->SetPosition({x, y});
    transform()->SetZ(0.0f);
    // The frame handler belongs to this life of the effect: a pool round trip ended the last one.
    auto* player = GetComponent<eng::ClipPlayer>();
    if (!player) player = gameObject()->AddComponent<eng::ClipPlayer>();
    clipController = eng::Ref<eng::ClipPlayer>(player);
    REnderer = eng::Ref<eng::Renderer>(player);
    // A pooled object keeps its player, so without this a second life would get FrameChangeEvent
    // twice per frame change.
    player->onFrameChanged.Remove(frameListener_);
    frameListener_ =
        player->onFrameChanged.Add(this, [this](eng::ClipPlayer& clip) { FrameChangeEvent(clip); });

    switch (Type) {
        case 1:
            player->SetClip(DoomCloud);
            break;
        case 2:
            player->SetClip(Fire);
            break;
        case 3: {
            player->SetClip(Spalsh);
            if (MapManager* mm = MapManager::Instance())
                if (MapBase* yard = mm->GetCurrMap({x, y})) color = yard->SplashColor().ToColor();
            break;
        }
        default:
            break;  // keeps the clip already set
    }
    player->SetMaterialColor("_Color", color);
    player->SetSortingOrder(sort);
    player->SetLoop(false);
    player->SetPlayRate(1.0f);
    player->Restart();
    live_ = true;
    // A clip without frames (missing or broken file, logged by the loader) would never end.
    parkDue_ = player->frameCount() == 0;
}

void EFObj::FrameChangeEvent(eng::ClipPlayer& clip) {
    // Frames count from 0: in a clip of 12 the last one is 11, and 11 + 1 meets the count.
    if (live_ && clip.currentFrame() + 1 == clip.frameCount()) parkDue_ = true;
}

void EFObj::LateUpdate() {
    if (parkDue_) Park();
}

void EFObj::Park() {
    parkDue_ = false;
    if (!live_) return;
    // Clearing live_ before the push keeps a later call from putting the same object in the pool
    // twice.
    live_ = false;
    PoolManager::Instance().PushObj(GameConf::Get().EFObj, gameObject());
}

void EFObj::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<EFObj>("EFObj")
        .Field("DoomCloud", &EFObj::DoomCloud)
        .Field("Fire", &EFObj::Fire)
        .Field("Spalsh", &EFObj::Spalsh);
}
