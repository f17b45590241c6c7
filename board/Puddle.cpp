#include "board/Puddle.h"

#include "core/Grid.h"
#include "engine/scene/World.h"

void Puddle::CreateInit(std::vector<Grid*> covered, eng::Vec2 pos, int id) {
    cells.clear();
    for (Grid* g : covered) {
        if (!g) continue;
        g->isHavePuddle = true;
        cells.emplace_back(g);
    }
    OnlineId = id;
    transform()->SetPosition(pos);
}

void Puddle::Destroy() {
    for (auto& ref : cells)
        if (Grid* g = ref.Get()) g->isHavePuddle = false;
    cells.clear();
    world().Destroy(gameObject());
}
