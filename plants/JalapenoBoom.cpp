/*
 * Lays a row of pooled flames along a lane and puts them out one by one. JalapenoBoom::CreateInit
 * fetches and places the flames, then its DisAppear routine dismisses them in the order they were
 * laid and destroys the row's object. Each JalapenoFire follows its clip's frame events: it loops
 * until dismissed, flags itself at the last frame, and LateUpdate then returns it to the pool.
 */
#include "plants/JalapenoBoom.h"

#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"

// --- one flame -------------------------------------------------------------------------------

void JalapenoFire::CreateInit(float x, float y, const TemplateRef& tmpl, int sort) {
    if (!clipController) {
        clipController = GetComponent<eng::ClipPlayer>();
    }
    // Kept because LateUpdate has to return the flame under the same template it was fetched with.
    PreFab = tmpl;
    parkDue_ = false;
    transform()->SetPosition({x, y + 0.8f});
    transform()->SetZ(0.0f);
    eng::ClipPlayer* clip = clipController.Get();
    if (!clip) return;
    // Listeners end with each pool return: every life subscribes again.
    if (frameListener_) clip->onFrameChanged.Remove(frameListener_);
    frameListener_ = clip->onFrameChanged.Add(this, [this](eng::ClipPlayer& c) { FrameChangeEvent(c); });
    clip->SetSortingOrder(sort);
    clip->SetLoop(true);
    clip->Restart();
    clip->SetCurrentFrame(0);
    clip->Play();
}

void JalapenoFire::DisAppear() {
    // Jumps past frame 15, the one that restarts the loop, so the clip now runs on to its end.
    if (eng::ClipPlayer* clip = clipController.Get()) clip->SetCurrentFrame(kDieFrame);
}

void JalapenoFire::FrameChangeEvent(eng::ClipPlayer& clip) {
    const int frame = clip.currentFrame();
    if (frame == kLoopEnd) {
        clip.SetCurrentFrame(0);
    } else if (frame == clip.frameCount() - 1) {
        // The clip is set to loop, so without the stop it would start burning again.
        clip.Stop();
        parkDue_ = true;  // not from inside the clip's own event
    }
}

void JalapenoFire::LateUpdate() {
    if (!parkDue_) return;
    parkDue_ = false;
    if (PreFab.Resolve())
        PoolManager::Instance().PushObj(PreFab, gameObject());
    else
        world().Destroy(gameObject());
}

void JalapenoFire::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<JalapenoFire>("JalapenoFire")
        .Field("clipController", &JalapenoFire::clipController);
}

// --- the row ---------------------------------------------------------------------------------

void JalapenoBoom::CreateInit(Grid* currGrid, int sortOrder) {
    fires.clear();
    const MapManager* maps = MapManager::Instance();
    std::vector<Grid*> cells;
    // Without a map or a cell the list stays empty: no flame is laid and the row is destroyed as
    // soon as its routine runs.
    if (maps && currGrid) cells = maps->GetLineAllGrid(currGrid->Position, currGrid->Point.y);
    const TemplateRef tmpl(FirePrefab.c_str());
    auto lay = [&](float x, float y) {
        eng::GameObject* obj = PoolManager::Instance().GetObj(tmpl);
        if (!obj) return;
        auto* fire = obj->GetComponent<JalapenoFire>();
        if (!fire) {
            world().Destroy(obj);
            return;
        }
        fire->CreateInit(x, y, tmpl, sortOrder);
        fires.emplace_back(fire);
    };
    for (size_t i = 0; i < cells.size(); ++i) {
        const Grid* g = cells[i];
        // Nine cells with a free first one give 1 + 9 + 1 = 11 flames; with the first one occupied
        // there are 10.
        if (i == 0 && !g->isOccupied) lay(g->Position.x - kEdge, g->Position.y);
        lay(g->Position.x, g->Position.y);
        if (i + 1 == cells.size()) lay(g->Position.x + kEdge, g->Position.y);
    }
    StartRoutine(DisAppear());
}

eng::Routine JalapenoBoom::DisAppear() {
    for (size_t i = 0; i < fires.size(); ++i) {
        // The wait comes first, so flame i is dismissed (i + 1) * 0.05 s after the start: the
        // first at 0.05 s, the eleventh at 0.55 s.
        co_await eng::Wait(kStep);
        if (JalapenoFire* fire = fires[i].Get()) fire->DisAppear();
    }
    world().Destroy(gameObject());
}

void JalapenoBoom::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<JalapenoBoom>("JalapenoBoom")
        .Field("FirePrefab", &JalapenoBoom::FirePrefab);
}
