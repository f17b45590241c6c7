#include "board/Puddle.h"

#include "core/Grid.h"
#include "engine/scene/World.h"

void Puddle::CreateInit(std::vector<Grid*> covered, eng::Vec2 pos, int id) {
    cells = std::move(covered);
    OnlineId = id;
    for (Grid* g : cells) g->isHavePuddle = true;
    transform()->SetPosition(pos);
}

void Puddle::Destroy() {
    for (Grid* g : cells) g->isHavePuddle = false;
    cells.clear();
    world().Destroy(gameObject());
}
