/*
 * Flies a lobbed ball along a Bezier arc and settles what it hits. Both Init forms record the
 * target and hand over to Launch, which resets the pooled object; Update then advances percent
 * from 0 to 1, asks the umbrella leaves once near the end, and finishes with Hit and Destroy. A
 * blocked ball reuses percent, StartPos and midPos for a second, shorter arc that hurts nobody.
 * The end point is fixed at launch, so the ball does not steer.
 */
#include "zombies/Basketball.h"

#include <algorithm>

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/MyTool.h"
#include "core/PoolManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "plants/PlantBase.h"
#include "plants/Umbrellaleaf.h"
#include "zombies/ZombieBase.h"

void Basketball::Init(eng::Vec2 startPos, Grid* targetGrid, int damage, int sortOrder) {
    TargetZombie = nullptr;
    aimedAtZombie_ = false;
    TargetGrid = targetGrid;
    // Without a cell the arc has no length: the ball stays at its start for a second and then hits
    // nothing.
    Launch(startPos, targetGrid ? targetGrid->Position : startPos, damage, sortOrder);
}

void Basketball::Init(eng::Vec2 startPos, ZombieBase* target, int damage, int sortOrder) {
    TargetZombie = target;
    // Kept apart from TargetZombie because that reference can become empty in flight. Hit must
    // still know the ball was meant for a zombie, or it would hurt a plant instead.
    aimedAtZombie_ = target != nullptr;
    const eng::Vec2 end = target ? target->Position() : startPos;
    MapManager* mm = MapManager::Instance();
    // The cell under the zombie at launch is where the leaves are asked, so an umbrella leaf can
    // block this kind of ball too.
    TargetGrid = mm ? mm->GetGridByWorldPos(end) : nullptr;
    Launch(startPos, end, damage, sortOrder);
}

void Basketball::Launch(eng::Vec2 startPos, eng::Vec2 endPos, int damage, int sortOrder) {
    gone_ = false;
    percent = 0.0f;
    isHitUmbrella = false;
    checkUmbrellaOver = false;
    attackValue = damage;
    StartPos = startPos;
    EndPos = endPos;
    midPos = MyTool::GetMiddlePosition(StartPos, EndPos);
    const float dis = eng::Vec2::Distance(StartPos, EndPos);
    // Turns units a second into arc shares a second. A distance of 12 gives 0.5, a flight of two
    // seconds; a distance of 3 would give 2 but is capped at 1, so no flight is shorter than about
    // a second. The test also avoids dividing by zero.
    percentSpeed = dis > 0.0f ? std::min(kSpeed / dis, 1.0f) : 1.0f;
    transform()->SetParent(nullptr);
    transform()->SetPosition(StartPos);
    if (auto* r = gameObject()->GetComponent<eng::SpriteRenderer>()) r->SetSortingOrder(sortOrder);
}

void Basketball::Update() {
    if (gone_) return;
    const float dt = world().time().deltaTime;
    // 1. Bounced off a leaf: it flies on and is gone before it comes down.
    if (isHitUmbrella) {
        if (percent >= kBounceEnd) {
            Destroy();
            return;
        }
        percent += percentSpeed * dt;
        transform()->SetPosition(MyTool::Bezier(percent, StartPos, midPos, UmbrellaTarget));
        return;
    }
    // 2. Every leaf around where it falls is asked, once.
    if (!checkUmbrellaOver && percent > kUmbrellaAt && TargetGrid) {
        // Set before asking, so a refusal is final too. This step stands before the landing step:
        // a long frame that jumps from 0.94 to past 1 still gives the leaves their chance.
        checkUmbrellaOver = true;
        if (Umbrellaleaf::BlockAt(TargetGrid.Get())) {
            isHitUmbrella = true;
            percent = 0.0f;
            // Must be read before StartPos is overwritten below. A ball thrown from x = 8 at a
            // cell at x = 2 travels left, so it bounces 2 units further left.
            const float onward = StartPos.x > TargetGrid->Position.x ? -kBounce : kBounce;
            StartPos = transform()->position();
            UmbrellaTarget = StartPos + eng::Vec2{onward, 0.0f};
            percentSpeed = kBounceSpeed;
            midPos = MyTool::GetMiddlePosition(StartPos, UmbrellaTarget);
            return;
        }
    }
    // 3.
    if (percent >= 1.0f) {
        Hit();
        Destroy();
        return;
    }
    // 4.
    percent += percentSpeed * dt;
    transform()->SetPosition(MyTool::Bezier(percent, StartPos, midPos, EndPos));
}

void Basketball::Hit() {
    if (aimedAtZombie_) {
        // A zombie that died or went back to the pool on the way is missed: the ball hurts
        // nobody, not even a plant below where it stood.
        ZombieBase* z = TargetZombie.Get();
        if (z && z->Hp() > 0 && z->State() != ZombieState::Dead)
            z->Hurt(attackValue, {0.0f, 1.0f}, true, true);
        return;
    }
    Grid* cell = TargetGrid.Get();
    // Looked up on landing, not at launch: whatever plant stands in the cell now takes the damage.
    // An empty cell ends it without a sound.
    PlantBase* plant = cell ? cell->CurrPlantBase() : nullptr;
    if (!plant) return;
    plant->Hurt(static_cast<float>(attackValue), {0.0f, -1.0f}, nullptr, false);
    const AudioConf& a = AudioConf::Get();
    eng::Random& rng = world().random();
    const AudioClipRef& splat = rng.Range(0, 3) < 2 ? (rng.Range(0, 2) == 0 ? a.splat2 : a.splat3) : a.splat1;
    const eng::Vec2 at = transform()->position();
    if (AudioManager* am = AudioManager::Instance()) am->PlayEFAudio(splat, at.x, at.y);
}

void Basketball::Destroy() {
    // A second call would put the same object into the pool twice.
    if (gone_) return;
    gone_ = true;
    TargetZombie = nullptr;
    TargetGrid = nullptr;
    const TemplateRef& tmpl = GameConf::Get().Basketball;
    if (tmpl.Resolve())
        PoolManager::Instance().PushObj(tmpl, gameObject());
    else
        world().Destroy(gameObject());
}

void Basketball::RegisterClass(eng::World& world) {
    world.templates().RegisterBehaviour<Basketball>("Basketball");
}
