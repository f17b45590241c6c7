#pragma once
#include "engine/base/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class GameObject;
class Image;
class World;
}  // namespace eng

// One yard icon of the level selector's info panel: the yard's picture and a mark.
class MapInfoIcon : public eng::Behaviour {
public:
    eng::Sprite YesSprite, NoSprite;
    eng::Ref<eng::Image> IconImage;
    eng::Ref<eng::Image> YesImage;

    void CreateInit(const eng::Sprite& sprite, bool isYes);

    // The icon template: the yard picture with its mark in the corner.
    static MapInfoIcon* Make(eng::World& world, eng::GameObject* parent);
};
