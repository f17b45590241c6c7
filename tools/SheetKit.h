#pragma once
// Pieces the contact-sheet tools share: a picture and a caption standing in the world.
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"

namespace sheet {

// A picture at pos with its pivot; size {0, 0} keeps the picture's own size.
inline eng::GameObject* Sprite(eng::World& world, const std::string& path, eng::Vec2 pos, eng::Vec2 pivot,
                               int order, eng::Vec2 size = {0, 0}, eng::Color tint = {1, 1, 1, 1}) {
    eng::GameObject* o = world.CreateObject(path);
    o->transform()->SetPosition(pos);
    auto* r = o->AddComponent<eng::SpriteRenderer>();
    r->SetSprite({path, size, pivot});
    r->SetSortingOrder(order);
    r->SetColor(tint);
    return o;
}

// A dark-brown caption centred on pos.
inline void Label(eng::World& world, const std::string& text, eng::Vec2 pos) {
    eng::GameObject* o = world.CreateObject("label");
    o->transform()->SetPosition(pos);
    auto* t = o->AddComponent<eng::TextMesh>();
    t->SetText("<color=#3a2410>" + text + "</color>");
    t->SetFontSize(20);
    t->SetSortingOrder(500);
}

}  // namespace sheet
