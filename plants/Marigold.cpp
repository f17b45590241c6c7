/*
 * Drops a coin on a repeating timer, after a short glow. Each tick CreateMoney tests whether coins
 * are allowed and starts the glow, whose callback InstantiateCoin hands the plant's position to
 * the dropCoin hook.
 */
#include "plants/Marigold.h"

#include "core/LV.h"
#include "core/LVManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "plants/PlantRegistry.h"
#include "zombies/ZombieBase.h"

LAWN_REGISTER_PLANT(Marigold)

void Marigold::OnInitForPlace() {
    InvokeRepeating("CreateMoney", createCoinTime, createCoinTime, [this] { CreateMoney(); });
}

void Marigold::CreateMoney() {
    // A refused tick is just skipped; the timer keeps running and tests again next time.
    if (const LV* lv = LV::Instance(); lv && lv->CurrLVType == LVType::PvP) return;
    if (const LVManager* lvm = LVManager::Instance(); lvm && lvm->LvSpawnisOver) return;
    if (!NormalProduceCondition()) return;
    ColorEffect2(lightTime, 0.05f, [this] { InstantiateCoin(); });
}

void Marigold::InstantiateCoin() {
    // The zombies' coin roll, always dropping: a silver coin, a gold coin or a diamond.
    const ZombieHooks* hooks = ZombieHooks::Find();
    if (!hooks || !hooks->dropCoin) return;
    const eng::Vec2 at = transform()->position();
    hooks->dropCoin(at.x, at.y, true);
}

eng::RoutineHandle Marigold::ColorEffect2(float wantBright, float delayTime, std::function<void()> fun) {
    // On an inactive object `fun` is not called either, so that tick gives no coin.
    if (!gameObject() || !gameObject()->activeInHierarchy()) return {};
    return StartRoutine(ColorEffect2Routine(wantBright, delayTime, std::move(fun)));
}

eng::Routine Marigold::ColorEffect2Routine(float wantBright, float delayTime, std::function<void()> fun) {
    eng::ClipPlayer* body = clipController.Get();
    float b = 1.0f;
    // From 1 to 1.5 takes about ten steps of 0.05 s, so the coin comes about half a second after
    // the tick.
    while (b < wantBright) {
        b += 0.05f;
        if (body) body->SetFloat("_Brightness", b);
        co_await eng::Wait(delayTime);
    }
    if (body) body->SetFloat("_Brightness", 1.0f);
    if (fun) fun();
}

void Marigold::FrameChangeEvent(eng::ClipPlayer& clip) { IdleBlink(clip); }
