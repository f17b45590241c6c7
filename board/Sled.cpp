#include "board/Sled.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"

void Sled::Hp(int value) {
    hp_ = value;
    size_t stage = value < 100 ? 3 : value < 200 ? 2 : value < 300 ? 1 : 0;
    if (eng::SpriteRenderer* r = renderer.Get())
        if (stage < sprites.size()) r->SetSprite(sprites[stage]);
}

void Sled::CreateInit(int order) {
    if (eng::SpriteRenderer* r = renderer.Get()) r->SetSortingOrder(order + 5);
    if (eng::SpriteRenderer* r = inner.Get()) r->SetSortingOrder(order + 4);
    Hp(kMaxHp);
}

void Sled::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<Sled>("Sled")
        .Field("sprites", &Sled::sprites)
        .Field("renderer", &Sled::renderer)
        .Field("inner", &Sled::inner);
}
