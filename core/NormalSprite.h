#pragma once
#include <vector>

#include "core/TemplateRef.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// The shared sprite table. Its pictures come with its template (assets/templates/NormalSprite.json,
// the game's own art under assets/art/sprites/). A later copy replaces the reference.
class NormalSprite : public eng::Behaviour {
    ENG_SINGLETON(NormalSprite)
public:
    // An object that shows one sprite (its SpriteRenderer); the magnets show pulled items with it.
    TemplateRef SpriteDisplay{"SpriteDisplay"};
    eng::Sprite CheckBox;
    eng::Sprite CheckBoxYes;
    eng::Sprite CheckBoxNo;
    eng::Sprite YardDay;
    eng::Sprite YardNight;
    eng::Sprite SwampDay;
    eng::Sprite SwampNight;
    eng::Sprite Almanac;
    eng::Sprite Store;
    eng::Sprite Shovel;
    eng::Sprite MoneyBag;
    eng::Sprite Trophy;
    eng::Sprite ZombieNote;
    eng::Sprite Taco;
    std::vector<eng::Sprite> SeaweedSprites;

    // Lets template files name NormalSprite and set its pictures.
    static void RegisterClass(eng::World& world);

protected:
};
