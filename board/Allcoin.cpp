/*
 * Carries a pickup from its jump through a flight to its payment and removal. InitForItem starts
 * the jump and the life timer; a press, an animation call or a magnet starts a flight, and both
 * the flight and the timer end in Destroy. The flags isFlying, paid_ and gone_ keep these
 * overlapping routes from collecting, paying or removing the same pickup twice. Landing puts the
 * pickup on PlayerManager's coin list and Destroy takes it off.
 */
#include "board/Allcoin.h"

#include <algorithm>

#include "board/Diamond.h"
#include "board/Goldcoin.h"
#include "board/Silvercoin.h"
#include "core/AudioManager.h"
#include "core/GameHooks.h"
#include "core/PlayerManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {
// The jump and the flights move in fixed steps of these periods; a long frame runs as many
// steps as it holds, so a pickup keeps its timing at any frame rate.
constexpr float kJumpStep = 0.01f;
constexpr float kFlyStep = 0.02f;
}  // namespace

void Allcoin::InitForItem(float x, float y) {
    transform()->SetPosition({x, y});
    transform()->SetZ(0.0f);
    isFlying = false;
    paid_ = false;
    landed_ = false;
    gone_ = false;
    jump_ = StartRoutine(DoJump());
    // The call is registered under the name "Destroy" but runs LifeOver, which pays a pickup in
    // flight before removing it.
    Invoke("Destroy", kLifeTime, [this] { LifeOver(); });
}

eng::Routine Allcoin::DoJump() {
    eng::World& w = world();
    const bool right = w.random().Range(0, 2) == 1;
    const float r = w.random().Range(0.2f, 0.8f);
    // Sideways travel per step: r of 0.2 to 0.8 gives 0.002 to 0.008, or 0.2 to 0.8 units a
    // second.
    const float dx = (right ? 1.0f : -1.0f) * r * kJumpStep;
    const eng::Vec2 start = transform()->position();
    float v = 0.0f;
    // Read before the shrink below; read after it, the target would be 0.1 and the growing loop
    // would end at once.
    const float fullScale = transform()->localScale().y;
    transform()->SetLocalScale({0.1f, 0.1f});

    float carry = 0.0f;
    // Growing while it rises.
    while (transform()->localScale().y < fullScale) {
        carry += co_await eng::Wait(kJumpStep);
        // Whole steps are taken from carry and the rest waits for the next wake: 0.035 runs three
        // steps and leaves 0.005. The 1e-6 lets a wait that rounding left just short of a step
        // still count.
        for (; carry >= kJumpStep - 1e-6f && transform()->localScale().y < fullScale; carry -= kJumpStep) {
            eng::Vec2 s = transform()->localScale();
            transform()->SetLocalScale({s.x + 0.05f, s.y + 0.05f});
            v += 0.1f;
            transform()->Translate({dx, v * 0.02f});
        }
    }
    // Falling until it lies 0.2 below where it started.
    carry = 0.0f;
    // v is kept from the rise, so the pickup first climbs on: from 1.8, about 22 steps of 0.08
    // pass before it turns downward.
    while (transform()->position().y >= start.y - 0.2f) {
        carry += co_await eng::Wait(kJumpStep);
        for (; carry >= kJumpStep - 1e-6f && transform()->position().y >= start.y - 0.2f;
             carry -= kJumpStep) {
            v -= 0.08f;
            transform()->Translate({dx, v * 0.02f});
        }
    }
    landed_ = true;
    PlayAt(dropSound());
    if (PlayerManager* pm = PlayerManager::Instance()) pm->Coins.push_back(eng::Ref<eng::Behaviour>(this));
}

void Allcoin::Collect() {
    if (isFlying || gone_) return;
    // Set before the flight starts, so a second press or a magnet is ignored and LifeOver knows
    // that the money is due.
    isFlying = true;
    GameHooks::Call(&GameHooks::showCoinbank);
    fly_ = StartRoutine(DoFly(CounterWorldPos()));
    PlayAt(sound());
}

void Allcoin::FlyAnimation(eng::Vec2 target) {
    if (gone_) return;
    fly_ = StartRoutine(DoFly(target));
}

eng::Routine Allcoin::DoFly(eng::Vec2 target) {
    eng::Vec2 to = target - transform()->position();
    // The direction is fixed once, and each step moves one whole unit. From 3.3 away, three steps
    // leave 0.3, inside the 0.5 stop radius. A start on the target gets a zero direction and skips
    // the loop.
    const eng::Vec2 dir = to.Length() < 0.00001f ? eng::Vec2{} : to.Normalized();
    float carry = 0.0f;
    while (eng::Vec2::Distance(transform()->position(), target) > 0.5f) {
        carry += co_await eng::Wait(kFlyStep);
        for (; carry >= kFlyStep - 1e-6f && eng::Vec2::Distance(transform()->position(), target) > 0.5f;
             carry -= kFlyStep)
            transform()->Translate(dir);
    }
    // Paid first, because Destroy stops every routine of this pickup, this one included.
    Pay();
    Destroy();
}

void Allcoin::DoFlytoMagnet(eng::Vec2 target) {
    if (isFlying || gone_) return;
    isFlying = true;
    fly_ = StartRoutine(Fly(target));
}

eng::Routine Allcoin::Fly(eng::Vec2 target) {
    float carry = 0.0f;
    while (eng::Vec2::Distance(transform()->position(), target) > 0.2f) {
        carry += co_await eng::Wait(kFlyStep);
        for (; carry >= kFlyStep - 1e-6f && eng::Vec2::Distance(transform()->position(), target) > 0.2f;
             carry -= kFlyStep) {
            // The direction is taken anew each step, unlike in DoFly, and a step covers 0.2, or 10
            // units a second.
            eng::Vec2 to = target - transform()->position();
            if (to.Length() < 0.00001f) break;
            transform()->Translate(to.Normalized() * 0.2f);
        }
    }
    Pay();
    Destroy();
}

void Allcoin::LifeOver() {
    // A pickup pressed or pulled is the player's already: its flight's end may not come first.
    if (isFlying) Pay();
    Destroy();
}

void Allcoin::Pay() {
    if (paid_) return;
    // Marked even when there is no PlayerManager to receive the money.
    paid_ = true;
    if (PlayerManager* pm = PlayerManager::Instance()) pm->Money(pm->Money() + money());
}

void Allcoin::Destroy() {
    if (gone_) return;
    gone_ = true;
    if (PlayerManager* pm = PlayerManager::Instance()) {
        auto& list = pm->Coins;
        // The same pass also drops references to coins that no longer exist.
        list.erase(
            std::remove_if(list.begin(), list.end(),
                           [this](const eng::Ref<eng::Behaviour>& c) { return !c || c.Get() == this; }),
            list.end());
    }
    StopAllRoutines();
    CancelInvoke();
    world().Destroy(gameObject());
}

void Allcoin::PlayAt(const AudioClipRef& clip) const {
    // Coin sounds are heard on the shown yard only.
    eng::Vec2 p = transform()->position();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEFAudio(clip, p.x, p.y, false);
}

eng::Vec2 Allcoin::CounterWorldPos() {
    eng::Camera* cam = eng::Camera::Main();
    std::optional<eng::Vec2> screen;
    if (GameHooks* h = GameHooks::Find(); h && h->coinbankTextPos) screen = h->coinbankTextPos();
    // Without a camera nothing can be converted, so the hook's screen point is returned as it is,
    // or the origin if there is none.
    if (!cam) return screen.value_or(eng::Vec2{});
    if (!screen) {
        eng::Vec2 size = cam->screenSize();
        screen = eng::Vec2{size.x * 0.08f, size.y * 0.94f};
    }
    return cam->ScreenToWorld(*screen);
}

void Allcoin::RegisterClass(eng::World& world) {
    world.templates().RegisterBehaviour<Silvercoin>("Silvercoin");
    world.templates().RegisterBehaviour<Goldcoin>("Goldcoin");
    world.templates().RegisterBehaviour<Diamond>("Diamond");
}
