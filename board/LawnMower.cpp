#include "board/LawnMower.h"

#include "core/Grid.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"

void LawnMower::Init(Grid* cell, eng::Vec2 pos) {
    grid = cell;
    launched = false;
    transform()->SetPosition(pos);
    int lane = cell ? cell->Point.y : 0;
    if (auto* body = gameObject()->FindChild("Animation"))
        if (auto* r = body->GetComponent<eng::SpriteRenderer>()) r->SetSortingOrder(lane * 200 + 193);
    if (auto* shadow = gameObject()->FindChild("Shadow"))
        if (auto* r = shadow->GetComponent<eng::SpriteRenderer>()) r->SetSortingOrder(lane * 200 + 192);
}

void LawnMower::Launch(bool /*synClient*/) { launched = true; }

void LawnMower::RegisterClass(eng::World& world) {
    world.templates().RegisterBehaviour<LawnMower>("LawnMower").Field("OnlineID", &LawnMower::OnlineID);
}
