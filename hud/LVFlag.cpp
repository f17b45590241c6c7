/*
 * Builds a small flag from a pole and a cloth and slides the cloth up the pole over several
 * frames. Make creates the parts, CreateInit must then find them and set their sizes, and Rise
 * starts the movement. Until CreateInit has run, Flag is unset and Rise does nothing.
 */
#include "hud/LVFlag.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hud/UiKit.h"

void LVFlag::CreateInit(const eng::RectTransform* rect) {
    if (eng::GameObject* cloth = gameObject()->FindChild("Flag")) Flag = cloth->GetComponent<eng::Image>();
    if (eng::GameObject* pole = gameObject()->FindChild("Stick")) Stick = pole->GetComponent<eng::Image>();
    if (!rect) return;
    const eng::Vec2 size = rect->size();
    // The cloth keeps its share of the pole's size: 40 wide gives 33, as in Make.
    if (eng::Image* cloth = Flag.Get()) cloth->rectTransform()->SetSize(size * 0.825f);
    if (eng::Image* pole = Stick.Get()) pole->rectTransform()->SetSize(size);
}

void LVFlag::Rise(float x) {
    eng::Image* cloth = Flag.Get();
    if (!cloth) return;
    StopRoutine(rise_);
    // The target counts from the cloth's present height, so x = 240 lifts it by 20. Stopping the
    // old routine first keeps two of them from moving the cloth at once.
    rise_ = StartRoutine(RiseRoutine(cloth->rectTransform()->anchoredPosition().y + x / 12.0f));
}

eng::Routine LVFlag::RiseRoutine(float targetY) {
    for (;;) {
        eng::Image* cloth = Flag.Get();
        if (!cloth) co_return;
        eng::RectTransform* rt = cloth->rectTransform();
        eng::Vec2 p = rt->anchoredPosition();
        // Tested before each step, so the last step may end slightly above the target.
        if (p.y >= targetY) co_return;
        float dt = co_await eng::NextFrame();
        p = rt->anchoredPosition();
        rt->SetAnchoredPosition({p.x, p.y + kRiseSpeed * dt});
    }
}

void LVFlag::Destroy() { world().Destroy(gameObject()); }

// The child names "Stick" and "Flag" must stay as CreateInit looks them up.
LVFlag* LVFlag::Make(eng::World& world, eng::GameObject* parent) {
    // The flag's own rect is the pole's: the pole stands on the bar, the cloth hangs low on it
    // and rises to the top.
    eng::GameObject* obj = world.CreateObject("LVFlag", parent ? parent->transform() : nullptr);
    obj->AddComponent<eng::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.0f}, {}, {40.0f, 56.0f});
    eng::Image* pole = UiKit::MakeImage(world, obj, "Stick", "art/hud/LVFlagStick.svg", {}, {40.0f, 56.0f});
    pole->rectTransform()->Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {40.0f, 56.0f});
    pole->SetRaycastTarget(false);
    eng::Image* cloth = UiKit::MakeImage(world, obj, "Flag", "art/hud/LVFlag.svg", {}, {33.0f, 46.0f});
    // Pinned by its pole side; it starts a little above the bar.
    cloth->rectTransform()->Set({0.5f, 0.0f}, {0.0f, 0.0f}, {-14.0f, 0.0f}, {33.0f, 46.0f});
    cloth->SetRaycastTarget(false);
    return obj->AddComponent<LVFlag>();
}
