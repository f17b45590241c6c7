/*
 * Counts kills against a timer and makes each won cycle harder than the last. ZombieDead and
 * TimeChange work on the running cycle, while NormalZombieNum and NormalTime hold what ResetTime
 * copies into the next. Only a win changes those two.
 */
#include "board/Swampx.h"

#include <algorithm>
#include <string>

#include "core/LVManager.h"
#include "core/SkyManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"

void Swampx::StartInit() {
    NormalTime = kStartTime;
    GetNum = 0;
    NormalZombieNum = kStartTarget;
    // Has to come last, as it copies the values set above into the running cycle.
    ResetTime();
}

void Swampx::ShowCount() {
    const std::string text = std::to_string(zombieNum);
    if (eng::TextMesh* t = upText.Get()) t->SetText(text);
    if (eng::TextMesh* t = downText.Get()) t->SetText(text);
}

void Swampx::ResetTime() {
    zombieNum = NormalZombieNum;
    time = NormalTime;
    ShowCount();
    for (auto* marker : {&time1, &time2, &time3, &time4})
        if (eng::SpriteRenderer* r = marker->Get()) r->gameObject()->SetActive(true);
}

void Swampx::TimeChange() {
    time -= 1;
    // With 50 ticks q is 10, so time4 goes out at 39 ticks left, time3 at 29, time2 at 19 and
    // time1 at 9.
    const int q = NormalTime / 5;
    auto hideBelow = [this](eng::Ref<eng::SpriteRenderer>& marker, int limit) {
        if (time < limit)
            if (eng::SpriteRenderer* r = marker.Get()) r->gameObject()->SetActive(false);
    };
    hideBelow(time4, 4 * q);
    hideBelow(time3, 3 * q);
    hideBelow(time2, 2 * q);
    hideBelow(time1, q);
    if (time <= 0) ResetTime();
}

void Swampx::ZombieDead(ZombieBase* /*zombie*/) {
    LVManager* lvm = LVManager::Instance();
    if (!lvm || !lvm->GameIsStart()) return;
    zombieNum -= 1;
    ShowCount();
    // The count cannot pass below 0, because the win resets it at once.
    if (zombieNum == 0) GiveAward();
}

void Swampx::GiveAward() {
    GetNum += 1;
    const int n = NormalZombieNum;
    if (SkyManager* sky = SkyManager::Instance()) {
        eng::Random& rnd = world().random();
        eng::Vec2 at = transform()->position();
        for (int i = 0, suns = AwardSuns(n); i < suns; ++i)
            sky->CreateSkySun({rnd.Range(1.5f, 4.0f), at.y + 7.2f}, at.y - 3.14f, true);
    }
    // The steps grow with the wins: from 3 kills in 50 ticks to 4 in 49, 6 in 47, then 9 in 44.
    // The target stops at 15 and the length at 4 ticks.
    NormalZombieNum = std::min(kMaxTarget, n + GetNum);
    NormalTime -= GetNum;
    if (NormalTime <= 3) NormalTime = 4;
    ResetTime();
}

void Swampx::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<Swampx>("Swampx")
        .Field("upText", &Swampx::upText)
        .Field("downText", &Swampx::downText)
        .Field("time1", &Swampx::time1)
        .Field("time2", &Swampx::time2)
        .Field("time3", &Swampx::time3)
        .Field("time4", &Swampx::time4);
}
