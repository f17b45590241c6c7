/*
 * Builds a yard icon from two child images and later fills it: Make stores the images and both
 * mark sprites in the component, and CreateInit picks one of those sprites by isYes. CreateInit
 * therefore shows a proper mark only after Make, or other code, has set YesSprite and NoSprite.
 */
#include "frontend/MapInfoIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hud/UiKit.h"

void MapInfoIcon::CreateInit(const eng::Sprite& sprite, bool isYes) {
    if (eng::Image* icon = IconImage.Get()) icon->SetSprite(sprite);
    if (eng::Image* mark = YesImage.Get()) mark->SetSprite(isYes ? YesSprite : NoSprite);
}

MapInfoIcon* MapInfoIcon::Make(eng::World& world, eng::GameObject* parent) {
    eng::GameObject* obj = world.CreateObject("MapInfoIcon", parent ? parent->transform() : nullptr);
    obj->AddComponent<eng::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {126.0f, 90.0f});
    eng::Image* icon = UiKit::MakeImage(world, obj, "IconImage", "", {}, {126.0f, 90.0f});
    // Neither image is a raycast target, so the icon's pictures do not take pointer hits.
    icon->SetRaycastTarget(false);
    eng::Image* mark = UiKit::MakeImage(world, obj, "YesImage", "", {44.0f, -28.0f}, {40.0f, 40.0f});
    mark->SetRaycastTarget(false);
    auto* self = obj->AddComponent<MapInfoIcon>();
    self->IconImage = icon;
    self->YesImage = mark;
    self->YesSprite = {"art/startscene/MapInfoYes.svg", {0.44f, 0.44f}, {0.5f, 0.5f}};
    self->NoSprite = {"art/startscene/MapInfoNo.svg", {0.44f, 0.44f}, {0.5f, 0.5f}};
    return self;
}
