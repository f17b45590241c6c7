#pragma once
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

// Small building blocks of the store and almanac areas: named objects at world positions with
// a picture, a world text or a press box.
namespace AreaKit {

inline eng::GameObject* Place(eng::World& world, const std::string& name, eng::Transform* parent,
                              eng::Vec2 at) {
    eng::GameObject* obj = world.CreateObject(name, parent);
    obj->transform()->SetPosition(at);
    return obj;
}

inline eng::Sprite Pic(const std::string& path, eng::Vec2 size, eng::Vec2 pivot = {0.5f, 0.5f}) {
    return {path, size, pivot};
}

inline eng::SpriteRenderer* Picture(eng::GameObject* obj, const eng::Sprite& sprite, int order,
                                    int layer = eng::kLayerDefault) {
    auto* sr = obj->AddComponent<eng::SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->SetSortingOrder(order);
    sr->SetSortingLayer(layer);
    return sr;
}

// Pressable over the whole picture, whatever its pivot.
inline void PressBox(eng::GameObject* obj, const eng::Sprite& sprite) {
    auto* box = obj->AddComponent<eng::BoxCollider2D>();
    box->SetSize(sprite.size);
    box->SetOffset({(0.5f - sprite.pivot.x) * sprite.size.x, (0.5f - sprite.pivot.y) * sprite.size.y});
}

// A text fitted to a board of its parent (local units, centred at `at`).
inline eng::TextMesh* Words(eng::World& world, eng::GameObject* parent, const std::string& text, eng::Vec2 at,
                            eng::Vec2 board, int size, eng::Color color, int order) {
    eng::GameObject* obj = world.CreateObject("Text", parent->transform());
    obj->transform()->SetLocalPosition(at);
    auto* mesh = obj->AddComponent<eng::TextMesh>();
    mesh->SetText(text);
    mesh->SetFontSize(size);
    mesh->SetBoard(board);
    mesh->SetColor(color);
    mesh->SetSortingOrder(order);
    return mesh;
}

// A text box with its lines left-aligned from the top-left corner, wrapping at the box's width.
inline eng::TextMesh* Paragraph(eng::World& world, eng::GameObject* parent, eng::Vec2 topLeft, eng::Vec2 box,
                                int size, eng::Color color, int order) {
    eng::GameObject* obj = world.CreateObject("Paragraph", parent->transform());
    obj->transform()->SetLocalPosition(topLeft);
    auto* mesh = obj->AddComponent<eng::TextMesh>();
    mesh->SetFontSize(size);
    mesh->SetBoxSize(box);
    mesh->SetPivot({0.0f, 1.0f});
    mesh->SetAlignment(-1);
    mesh->SetColor(color);
    mesh->SetSortingOrder(order);
    return mesh;
}

template <class T>
T* Button(eng::World& world, const std::string& name, eng::Transform* parent, eng::Vec2 at,
          const eng::Sprite& sprite, int order) {
    eng::GameObject* obj = Place(world, name, parent, at);
    Picture(obj, sprite, order);
    PressBox(obj, sprite);
    return obj->AddComponent<T>();
}

}  // namespace AreaKit
