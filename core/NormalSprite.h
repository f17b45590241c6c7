#pragma once
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// The shared sprite table; its pictures are configured with the scene. A later copy replaces
// the reference.
class NormalSprite : public eng::Behaviour {
    ENG_SINGLETON(NormalSprite)
public:
    eng::Sprite YardDay;
    eng::Sprite YardNight;
    eng::Sprite SwampDay;
    eng::Sprite SwampNight;
    eng::Sprite MoneyBag;

protected:
    void Awake() override { world().SetInstance(this); }
};
