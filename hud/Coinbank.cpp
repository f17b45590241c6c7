/*
 * Builds the money counter and switches it on for a limited time. Build makes the children first
 * and adds the component last, so the objects that Awake looks up by name already exist. Showing
 * and writing are separate: ShowCoinbank does not touch the amount, and UpdateCoinbankNum does not
 * make the counter appear.
 */
#include "hud/Coinbank.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/UiKit.h"

void Coinbank::Awake() {
    eng::GameObject* counter = gameObject()->FindChild("Counter");
    Counter = counter;
    if (counter) {
        if (eng::GameObject* text = counter->FindChild("Cointext"))
            CoinbankText = text->GetComponent<eng::Text>();
        counter->SetActive(false);
    }
}

void Coinbank::UpdateCoinbankNum(int Num) {
    if (CoinbankText) CoinbankText->SetText(std::to_string(Num));
}

void Coinbank::ShowCoinbank() {
    // Dropping the pending hide restarts the full time: shown at 0 s and again at 3 s, the counter
    // goes away at 8 s, not at 5 s.
    CancelInvoke("HideCoinbank");
    if (eng::GameObject* counter = Counter.Get()) counter->SetActive(true);
    Invoke("HideCoinbank", kShowSeconds, [this] { HideCoinbank(); });
}

void Coinbank::HideCoinbank() {
    if (eng::GameObject* counter = Counter.Get()) counter->SetActive(false);
}

bool Coinbank::IsShown() const {
    eng::GameObject* counter = Counter.Get();
    // Asks for the whole hierarchy, so a counter under an inactive parent counts as hidden.
    return counter && counter->activeInHierarchy();
}

eng::Vec2 Coinbank::GetCoinbankTextPos() const {
    if (eng::Text* text = CoinbankText.Get()) return text->rectTransform()->ScreenPosition();
    return {};
}

Coinbank* Coinbank::Build(eng::World& world, eng::GameObject* parent) {
    // The holder spans nothing and takes no hits; only the counter shows.
    eng::GameObject* holder = world.CreateObject("Coinbank", parent ? parent->transform() : nullptr);
    auto* rt = holder->AddComponent<eng::RectTransform>();
    rt->Set({0.0f, 0.0f}, {0.0f, 0.0f}, {30.0f, 24.0f}, {324.0f, 99.0f});
    const eng::Vec2 size{324, 99};
    eng::Image* face = UiKit::MakeImage(world, holder, "Counter", "art/hud/Coinbank.svg", {}, size);
    // The face is only a picture, so it must not catch clicks meant for what lies under it.
    face->SetRaycastTarget(false);
    UiKit::MakeText(world, face->gameObject(), "Cointext", "0", {38.0f, 0.0f}, {210.0f, 66.0f}, 48,
                    {1.0f, 0.93f, 0.55f, 1.0f});
    return holder->AddComponent<Coinbank>();
}
