#include "board/Iceroad.h"

#include <algorithm>

#include "core/MapManager.h"
#include "engine/scene/World.h"

void Iceroad::Dead() {
    if (MapManager* mm = MapManager::Instance()) {
        auto& list = mm->iceroads;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [this](const eng::Ref<Iceroad>& r) { return r.Get() == this; }),
                   list.end());
    }
    world().Destroy(gameObject());
}
