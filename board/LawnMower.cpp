#include "board/LawnMower.h"

#include "core/Grid.h"
#include "engine/render/SpriteRenderer.h"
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

void LawnMower::RegisterTemplate(eng::World& world) {
    world.templates().Register("LawnMover", [](eng::World& w) {
        eng::GameObject* root = w.CreateObject("LawnMower");
        root->AddComponent<LawnMower>();
        eng::GameObject* shadow = w.CreateObject("Shadow", root->transform());
        shadow->AddComponent<eng::SpriteRenderer>()->SetSprite(
            {"art/yard/LawnMowerShadow.svg", {1.3f, 0.3f}, {0.5f, 0.5f}});
        eng::GameObject* body = w.CreateObject("Animation", root->transform());
        body->AddComponent<eng::SpriteRenderer>()->SetSprite(
            {"art/yard/LawnMower.svg", {1.3f, 1.0f}, {70.0f / 130.0f, 0.02f}});
        return root;
    });
}
