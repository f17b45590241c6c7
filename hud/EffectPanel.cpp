/*
 * Drives one full-screen image for both the win flash and the short sparks. Displaying settles who
 * owns it: WinGame sets it before starting its routine, Spark refuses to start while it is set,
 * and a spark already waiting leaves the image alone when it wakes. Flash clears it at its very
 * end, after calling GameWin and fading out.
 */
#include "hud/EffectPanel.h"

#include "board/Booty.h"
#include "board/MapBase.h"
#include "core/CameraControl.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "hud/UiSound.h"

namespace {
constexpr eng::Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};
}

void EffectPanel::Start() {
    if (!panel) panel = GetComponent<eng::Image>();
    if (eng::Image* img = panel.Get()) {
        img->gameObject()->SetActive(false);
        img->SetColor(kClearWhite);
    }
    Displaying = false;
}

void EffectPanel::WinGame(Booty* moneyBag) {
    Displaying = true;
    // The image may sit on this very object, so it is activated before the routine starts.
    if (eng::Image* img = panel.Get()) img->gameObject()->SetActive(true);
    StartRoutine(Flash(moneyBag));
}

eng::Routine EffectPanel::Flash(eng::Ref<Booty> moneyBag) {
    PlayUiClip("LightFill", transform()->position());
    float a = 0.0f;
    // About 50 steps of 0.02 s, so roughly one second to full white; the fade out takes steps
    // twice as large and half the time.
    while (a < 1.0f) {
        if (eng::Image* img = panel.Get()) img->SetColor({1.0f, 1.0f, 1.0f, a});
        a += 0.02f;
        co_await eng::Wait(0.02f);
    }
    co_await eng::Wait(0.2f);
    // The reward is held as a Ref across the waits and turned into a pointer only here, while the
    // white covers the change of screen.
    if (LVManager* lvm = LVManager::Instance()) lvm->GameWin(moneyBag.Get());
    while (a > 0.0f) {
        if (eng::Image* img = panel.Get()) img->SetColor({1.0f, 1.0f, 1.0f, a});
        a -= 0.04f;
        co_await eng::Wait(0.02f);
    }
    if (eng::Image* img = panel.Get()) {
        img->SetColor(kClearWhite);
        img->gameObject()->SetActive(false);
    }
    Displaying = false;
}

void EffectPanel::Spark(eng::Color color, float time, eng::Vec2 pos) {
    if (Displaying) return;
    MapManager* mm = MapManager::Instance();
    CameraControl* cam = CameraControl::Instance();
    if (mm && cam) {
        MapBase* yard = mm->GetCurrMap(pos);
        // A position on no yard lets the spark through; only a yard other than the camera's stops
        // it.
        if (yard && yard != cam->CurrMap.Get()) return;
    }
    eng::Image* img = panel.Get();
    if (!img) return;
    img->gameObject()->SetActive(true);
    img->SetColor(color);
    StartRoutine(SparkFor(time));
}

eng::Routine EffectPanel::SparkFor(float time) {
    co_await eng::Wait(time);
    if (Displaying) co_return;  // the win flash has taken the panel over
    if (eng::Image* img = panel.Get()) {
        img->SetColor(kClearWhite);
        img->gameObject()->SetActive(false);
    }
}
