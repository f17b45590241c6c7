/*
 * Flies a copy of a card across the canvas and runs an action when it lands. Take supplies a
 * parked card or builds one, CreateInit gives it a look and a starting point, and
 * PlayChooseAnimation starts the flight. Fly moves it in fixed steps, runs the arrival action and
 * parks the card again for the next Take. The parked cards and the canvas layer are kept per
 * world.
 */
#include "hud/UIPlantCardAnimation.h"

#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/PlantCard.h"
#include "hud/SeedChooser.h"
#include "hud/UIPlantCardNC.h"
#include "hud/UiKit.h"

namespace {

// The World's parked flying cards and the canvas they fly over.
struct CardAnimationPool : eng::WorldService {
    std::vector<eng::Ref<UIPlantCardAnimation>> parked;
    eng::Ref<eng::GameObject> layer;
};

// The chooser cards' size, which the flying card copies before it takes the sample's scale.
constexpr eng::Vec2 kCardSize{100.0f, 140.0f};

// The canvas given to SetLayer wins; otherwise the parent of the plant chooser serves, and with
// neither the result is null.
eng::GameObject* LayerOf(eng::World& world, CardAnimationPool& pool) {
    if (eng::GameObject* l = pool.layer.Get()) return l;
    if (SeedChooser* chooser = SeedChooser::Instance())
        if (eng::Transform* p = chooser->transform()->parent()) return p->gameObject();
    (void)world;
    return nullptr;
}

}  // namespace

void UIPlantCardAnimation::SetLayer(eng::World& world, eng::GameObject* canvas) {
    world.Service<CardAnimationPool>().layer = canvas;
}

UIPlantCardAnimation* UIPlantCardAnimation::Take(eng::World& world) {
    CardAnimationPool& pool = world.Service<CardAnimationPool>();
    eng::GameObject* layer = LayerOf(world, pool);
    // A parked card may have been destroyed since, so empty references are dropped until a live
    // card turns up. That card gets back the scale BackToPool took away and is drawn above its
    // siblings.
    while (!pool.parked.empty()) {
        eng::Ref<UIPlantCardAnimation> ref = pool.parked.back();
        pool.parked.pop_back();
        if (UIPlantCardAnimation* card = ref.Get()) {
            card->transform()->SetLocalScale({1, 1});
            card->transform()->SetAsLastSibling();
            return card;
        }
    }
    eng::Image* img = UiKit::MakeImage(world, layer, "CardSlotAnimation", "", {}, kCardSize);
    eng::RectTransform* rt = img->rectTransform();
    // Anchored to the layer's lower left corner, so the anchored position is measured from there.
    rt->SetAnchors({0, 0}, {0, 0});
    img->SetRaycastTarget(false);
    UiKit::MakeText(world, img->gameObject(), "CardSunNumText", "", {0.0f, -52.0f}, {80.0f, 30.0f}, 24);
    return img->gameObject()->AddComponent<UIPlantCardAnimation>();
}

void UIPlantCardAnimation::Awake() {
    image = GetComponent<eng::Image>();
    if (eng::GameObject* t = gameObject()->FindChild("CardSunNumText"))
        WantSunText = t->GetComponent<eng::Text>();
}

eng::Vec2 UIPlantCardAnimation::CanvasPointOfWorld(eng::Vec2 world) {
    eng::Camera* cam = eng::Camera::Main();
    if (!cam) return world;
    return eng::Canvas::ScreenToReference(cam->WorldToScreen(world), cam->screenSize());
}

// Gives the centre of the object's rectangle in canvas coordinates, whatever its own anchors are.
// An object without a rectangle is taken as standing in the world and goes through the camera.
eng::Vec2 UIPlantCardAnimation::CanvasPointOf(const eng::GameObject* uiObject) {
    if (!uiObject) return {};
    auto* rt = uiObject->GetComponent<eng::RectTransform>();
    if (!rt) return CanvasPointOfWorld(uiObject->transform()->position());
    return rt->localToCanvas().Apply(rt->rect().center());
}

eng::Vec2 UIPlantCardAnimation::Position() const {
    auto* rt = GetComponent<eng::RectTransform>();
    return rt ? rt->anchoredPosition() : transform()->localPosition();
}

void UIPlantCardAnimation::SetPosition(eng::Vec2 p) {
    if (auto* rt = GetComponent<eng::RectTransform>())
        rt->SetAnchoredPosition(p);
    else
        transform()->SetLocalPosition(p);
}

void UIPlantCardAnimation::CreateInit(eng::Vec2 initPos, UIPlantCardNC* nC, ::PlantCard* pC) {
    SetPosition(initPos);
    SeedChooser* chooser = SeedChooser::Instance();
    UIPlantCardNC* sample = chooser ? chooser->ForGetSizeNc.Get() : nullptr;
    if (sample) {
        // The flying card takes the sample's scale and size so that it matches the cards in the
        // chooser. With no sample it keeps the scale of 1 set by Take.
        transform()->SetLocalScale(sample->transform()->localScale());
        if (auto* rt = sample->GetComponent<eng::RectTransform>())
            if (auto* own = GetComponent<eng::RectTransform>()) own->SetSizeDelta(rt->size());
    }
    if (nC) {
        if (eng::Image* img = image.Get()) {
            img->SetSprite(nC->OwnerSprite);
            img->SetColor(eng::Color::White());
        }
        if (eng::Text* t = WantSunText.Get()) t->SetText(std::to_string(nC->NeedNum));
        NeedSun = nC->NeedNum;
    }
    uIPlantCardNC = nC;
    PlantCard = pC;
}

void UIPlantCardAnimation::PlayChooseAnimation(eng::Vec2 target, bool isBack) {
    eng::Ref<UIPlantCardAnimation> self(this);
    // Stopping a flight midway also drops its arrival action, so only the latest flight reports to
    // the slot.
    StopRoutine(flight_);
    flight_ = StartRoutine(Fly(target, !isBack, [self, isBack] {
        UIPlantCardAnimation* me = self.Get();
        if (!me) return;
        if (::PlantCard* slot = me->PlantCard.Get()) {
            if (isBack)
                slot->ClearChooseOk();
            else
                slot->AddChoose(me->uIPlantCardNC.Get());
        }
    }));
}

void UIPlantCardAnimation::PlayChooseAnimation(eng::Vec2 target, std::function<void()> action) {
    StopRoutine(flight_);
    // Equal heights give a downward flight with no vertical part, which Fly ends without moving:
    // from (100, 200) to (300, 200) the action runs at once.
    flight_ = StartRoutine(Fly(target, Position().y < target.y, std::move(action)));
}

eng::Routine UIPlantCardAnimation::Fly(eng::Vec2 target, bool up, std::function<void()> arrive) {
    eng::Vec2 d = target - Position();
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // The length check avoids dividing by zero when the card is already at its target. From (100,
    // 100) to (400, 500) the offset is (300, 400), the length 500 and the direction (0.6, 0.8).
    const eng::Vec2 dir = len < 0.00001f ? eng::Vec2{} : d * (1.0f / len);
    // A flight that cannot climb or sink towards its target lands at once.
    const bool canMove = up ? dir.y > 0.0f : dir.y < 0.0f;
    // Only the height decides arrival. The last step may carry the card slightly past the target,
    // and it is not moved back.
    while (canMove && (up ? Position().y < target.y : Position().y > target.y)) {
        float step = co_await eng::FixedStep();
        SetPosition(Position() + dir * (kSpeed * step));
    }
    // The action must run before BackToPool, which clears the slot and card references that the
    // choose action reads.
    if (arrive) arrive();
    BackToPool();
}

void UIPlantCardAnimation::BackToPool() {
    uIPlantCardNC = nullptr;
    PlantCard = nullptr;
    // Hidden by scale rather than switched off: this runs at the end of the card's own flight.
    transform()->SetLocalScale({0, 0});
    world().Service<CardAnimationPool>().parked.push_back(eng::Ref<UIPlantCardAnimation>(this));
}
