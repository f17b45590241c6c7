#include "core/NormalSprite.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace {
constexpr eng::Vec2 kFeet{0.5f, 0.0f};
constexpr eng::Vec2 kCentre{0.5f, 0.5f};

eng::Sprite Art(const char* name, eng::Vec2 size, eng::Vec2 pivot) {
    return eng::Sprite{std::string("art/sprites/") + name + ".svg", size, pivot};
}
}  // namespace

void NormalSprite::LoadDefaults() {
    CheckBox = Art("CheckBox", {0.5f, 0.5f}, kCentre);
    CheckBoxYes = Art("CheckBoxYes", {0.5f, 0.5f}, kCentre);
    CheckBoxNo = Art("CheckBoxNo", {0.5f, 0.5f}, kCentre);
    YardDay = Art("YardDay", {3.2f, 1.8f}, kCentre);
    YardNight = Art("YardNight", {3.2f, 1.8f}, kCentre);
    SwampDay = Art("SwampDay", {3.2f, 1.8f}, kCentre);
    SwampNight = Art("SwampNight", {3.2f, 1.8f}, kCentre);
    Almanac = Art("Almanac", {1.6f, 1.4f}, kFeet);
    Store = Art("Store", {2.0f, 1.8f}, kFeet);
    Shovel = Art("Shovel", {1.0f, 1.0f}, kCentre);
    MoneyBag = Art("MoneyBag", {1.0f, 1.1f}, kFeet);
    Trophy = Art("Trophy", {1.0f, 1.2f}, kFeet);
    ZombieNote = Art("ZombieNote", {1.0f, 1.1f}, kCentre);
    Taco = Art("Taco", {1.0f, 0.7f}, kCentre);
    SeaweedSprites = {Art("Seaweed1", {0.6f, 1.0f}, kFeet), Art("Seaweed2", {0.6f, 1.0f}, kFeet),
                      Art("Seaweed3", {0.6f, 1.0f}, kFeet)};
}

void NormalSprite::RegisterTemplates(eng::World& world) {
    world.templates().Register("SpriteDisplay", [](eng::World& w) {
        eng::GameObject* obj = w.CreateObject("SpriteDisplay");
        obj->AddComponent<eng::SpriteRenderer>();
        return obj;
    });
}
