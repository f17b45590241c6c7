/*
 * Flies one shell from launch to scorch mark as a chain in which each stage starts the next:
 * CreateInit, MoveUp, MoveDown, Blast, then a timed destroy. CreateInit has to come first, because
 * it stores the aimed point, the turning height, the launch yard, the side and the damage that the
 * later stages read. The climb and the fall move in fixed steps, and the shell jumps from one
 * column to the other while it is above the yards.
 */
#include "plants/CannonCob.h"

#include <vector>

#include "board/MapBase.h"
#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "core/PoolManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "plants/PlantBase.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {
// The top edge of the yard that contains pos (its centre's y + its half height); nothing
// without a yard there.
bool YardTop(eng::Vec2 pos, float& top, int& index) {
    MapManager* maps = MapManager::Instance();
    MapBase* map = maps ? maps->GetCurrMap(pos) : nullptr;
    if (!map) return false;
    top = maps->GetMapPos(pos).y + map->MapHalfLengthWidth().y;
    // The index stays -1 when the yard is not among those the manager lists.
    index = -1;
    for (int i = 0; i < maps->MapCount(); ++i)
        if (maps->GetMap(i) == map) index = i;
    return true;
}
}  // namespace

void CannonCob::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<CannonCob>("CannonCob")
        .Field("BlastMark", &CannonCob::BlastMark)
        .Field("sprite", &CannonCob::sprite);
}

void CannonCob::CreateInit(eng::Vec2 pos, eng::Vec2 target, int attackvalue, bool isHyp) {
    isHypno = isHyp;
    attackValue = attackvalue;
    // A picture bound by the template is kept; only an unbound one is looked up on the root.
    if (!sprite) sprite = gameObject()->GetComponent<eng::SpriteRenderer>();
    if (eng::SpriteRenderer* s = sprite.Get()) s->SetEnabled(true);
    MapManager* maps = MapManager::Instance();
    if (eng::SpriteRenderer* mark = BlastMark.Get()) {
        // The mark stays hidden for the whole flight and is shown by Blast. Its order comes from
        // the row of the aimed cell: row 2 gives 2 * 200 + 1 = 401, so marks in rows with a higher
        // number draw above it.
        mark->SetEnabled(false);
        if (const Grid* g = maps ? maps->GetGridByWorldPos(target) : nullptr)
            mark->SetSortingOrder(g->Point.y * 200 + 1);
    }
    float top = pos.y;
    // Without a yard, top keeps the launch height, so the climb is measured from the shell's own
    // start.
    if (!YardTop(pos, top, launchYard_)) launchYard_ = -1;
    UpLine = top;
    transform()->SetPosition(pos);
    transform()->SetZ(0.0f);
    transform()->SetRotation(90.0f);
    targetPos = target;
    if (MapBase* map = maps ? maps->GetCurrMap(pos) : nullptr) transform()->SetParent(map->transform(), true);
    StartRoutine(MoveUp());
}

eng::Routine CannonCob::MoveUp() {
    // With a top edge at 3 the shell turns at 8; launched from y = 0 at 10 units per second, it
    // climbs for about 0.8 s.
    while (transform()->position().y < UpLine + kOutOfView) {
        co_await eng::FixedStep();
        transform()->Translate({0.0f, kSpeed * eng::Time::fixedDeltaTime()});
    }
    StartRoutine(MoveDown());
}

eng::Routine CannonCob::MoveDown() {
    transform()->SetRotation(270.0f);
    float top = targetPos.y;
    int yard = -1;
    // The aimed point lies on a yard (the plants fire at none other); without one it drops from
    // just above the point.
    if (!YardTop(targetPos, top, yard)) top = targetPos.y;
    // The sideways travel is this single jump, made at the turning height of the target's yard.
    // The pause that follows stands in for the flight time and is longer when the target lies in
    // another yard.
    transform()->SetPosition({targetPos.x, top + kOutOfView});
    co_await eng::Wait(yard == launchYard_ ? kSameYardPause : kOtherYardPause);
    // The last step may carry the shell a little below the aimed point, by less than one step: 0.2
    // units at a fixed step of 0.02 s. Blast uses the place where the shell really stopped.
    while (transform()->position().y > targetPos.y) {
        co_await eng::FixedStep();
        transform()->Translate({0.0f, -kSpeed * eng::Time::fixedDeltaTime()});
    }
    Blast();
}

void CannonCob::Blast() {
    const eng::Vec2 at = transform()->position();
    // Both target lists are filled before anything is hurt, so the first hits can't change who is
    // found. Each Ref is looked up again just before its hit, and a target that is gone by then is
    // skipped.
    std::vector<eng::Ref<ZombieBase>> zombies;
    if (ZombieManager* zm = ZombieManager::Instance())
        for (ZombieBase* z : zm->GetZombies(at, kRadius, isHypno, false)) zombies.emplace_back(z);
    // A plant standing on two cells (a cob cannon on the ground) is found, and hurt, twice.
    std::vector<eng::Ref<PlantBase>> plants;
    if (MapManager* maps = MapManager::Instance())
        for (PlantBase* p : maps->GetAroundPlant(at, kRadius, !isHypno)) plants.emplace_back(p);
    auto hurtPlants = [&](int damage) {
        for (auto& ref : plants)
            if (PlantBase* p = ref.Get()) p->Hurt(static_cast<float>(damage), {0.0f, 0.0f}, nullptr, false);
    };
    auto hurtZombies = [&](int damage) {
        for (auto& ref : zombies)
            if (ZombieBase* z = ref.Get()) z->BoomHurt(damage, false);
    };
    // In a versus battle the damage is divided separately among the plants and among the zombies,
    // rounding down: 1800 over 7 plants is 257 each. The empty checks also prevent a division by
    // zero. Elsewhere each target takes the full value.
    if (PlayerManager::IsPvP()) {
        // Shared out among what it hits.
        if (!plants.empty()) hurtPlants(attackValue / static_cast<int>(plants.size()));
        if (!zombies.empty()) hurtZombies(attackValue / static_cast<int>(zombies.size()));
    } else {
        hurtZombies(attackValue);
        hurtPlants(attackValue);
    }
    if (eng::GameObject* fx = PoolManager::Instance().GetObj(GameConf::Get().PopcornParticle))
        fx->transform()->SetPosition(at);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayEFAudio(AudioConf::Get().Doomm, at.x, at.y);
    if (eng::SpriteRenderer* s = sprite.Get()) s->SetEnabled(false);
    transform()->SetRotation(90.0f);
    if (eng::SpriteRenderer* mark = BlastMark.Get()) mark->SetEnabled(true);
    if (CameraControl* cam = CameraControl::Instance()) cam->ShakeCamera(at);
    // The object outlives its blast by kMarkTime because the mark still has to be seen; only the
    // shell's own picture was switched off above.
    Invoke("Remove", kMarkTime, [this] { world().Destroy(gameObject()); });
}
