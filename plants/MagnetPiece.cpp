/*
 * Makes and removes the loose sprite that shows a piece of metal pulled off a zombie. Copy reads
 * picture, place and scale as they are at the call, so call it before the piece is taken off.
 */
#include "plants/MagnetPiece.h"

#include <cmath>

#include "core/NormalSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombiePart.h"

namespace MagnetPiece {

eng::SpriteRenderer* Copy(const ZombiePart& piece, const ZombieBase& zombie) {
    const eng::Sprite picture = piece.Picture();
    if (picture.empty() || picture == ZombiePart::NonePicture()) return nullptr;
    static const TemplateRef fallback{"SpriteDisplay"};
    const NormalSprite* table = NormalSprite::Instance();
    // Without a NormalSprite table the template is looked up by name.
    eng::GameObject* obj = (table ? table->SpriteDisplay : fallback).Instantiate();
    if (!obj) return nullptr;
    auto* sr = obj->GetComponent<eng::SpriteRenderer>();
    if (!sr) sr = obj->AddComponent<eng::SpriteRenderer>();
    sr->SetSprite(picture);
    eng::Transform* t = obj->transform();
    t->SetPosition(piece.Position());
    t->SetZ(0.0f);
    const eng::Vec2 s = zombie.transform()->lossyScale();
    // The sign of the x scale moves into the flip: a zombie at (-0.8, 0.8) gives scale (0.8, 0.8)
    // with the flip on.
    t->SetLocalScale({std::fabs(s.x), std::fabs(s.y)});
    // Zombies face left by drawing mirrored; the piece keeps the look it had on the zombie.
    sr->SetFlipX(s.x < 0.0f);
    return sr;
}

void Destroy(eng::SpriteRenderer* held) {
    if (!held) return;
    eng::World& w = held->world();
    w.Destroy(held->gameObject());
}

}  // namespace MagnetPiece
