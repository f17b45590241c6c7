#include "frontend/SwampStone.h"

#include "core/GameManager.h"
#include "engine/scene/GameObject.h"

int SwampStone::SeriesId() const { return 2; }

bool SwampStone::SwampOpen() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->LocalPlayerSave && gm->LocalPlayerSave->SwampOpen;
}

void SwampStone::Start() {
    WayStone::Start();
    ShowLock();
}

// The flag changes with a level's reward, a console command or another profile: reading it
// every frame keeps the padlock right whichever way it changed.
void SwampStone::Update() { ShowLock(); }

void SwampStone::ShowLock() {
    if (eng::GameObject* lock = Lock.Get()) {
        const float s = SwampOpen() ? 0.0f : 1.0f;
        lock->transform()->SetLocalScale({s, s});
    }
}
