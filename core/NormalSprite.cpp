/*
 * Binds the pictures of the sprite table to named fields of the World's template loader, so that a
 * template file can fill them in without code.
 */
#include "core/NormalSprite.h"

#include "engine/scene/TemplateLoader.h"

void NormalSprite::RegisterClass(eng::World& world) {
    // The strings are the keys that template files must use. SpriteDisplay is not bound here and
    // so keeps the default given in the class.
    world.templates()
        .RegisterBehaviour<NormalSprite>("NormalSprite")
        .Field("CheckBox", &NormalSprite::CheckBox)
        .Field("CheckBoxYes", &NormalSprite::CheckBoxYes)
        .Field("CheckBoxNo", &NormalSprite::CheckBoxNo)
        .Field("YardDay", &NormalSprite::YardDay)
        .Field("YardNight", &NormalSprite::YardNight)
        .Field("SwampDay", &NormalSprite::SwampDay)
        .Field("SwampNight", &NormalSprite::SwampNight)
        .Field("Almanac", &NormalSprite::Almanac)
        .Field("Store", &NormalSprite::Store)
        .Field("Shovel", &NormalSprite::Shovel)
        .Field("MoneyBag", &NormalSprite::MoneyBag)
        .Field("Trophy", &NormalSprite::Trophy)
        .Field("ZombieNote", &NormalSprite::ZombieNote)
        .Field("Taco", &NormalSprite::Taco)
        .Field("SeaweedSprites", &NormalSprite::SeaweedSprites);
}
