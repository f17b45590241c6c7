/*
 * Grows an ice trail behind a moving zombie and blocks the cells it reaches. CreateInit fixes the
 * start and the direction, then ChangeLong takes the zombie's x, stretches the strip, moves the
 * cap and raises the ice count of a newly reached cell. startDisappear begins the melt, which ends
 * in Dead; that lowers the same counts again, so barrierGrid must hold exactly the cells that were
 * raised.
 */
#include "board/Iceroad.h"

#include <algorithm>
#include <cmath>

#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/SkyManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

void Iceroad::CreateInit(eng::Vec2 pos, int line, bool isFacingLeft) {
    CurrLine = line;
    if (!Mask)
        if (eng::GameObject* m = gameObject()->FindChild("Mask")) Mask = m->transform();
    if (!Icecap)
        if (eng::GameObject* c = gameObject()->FindChild("ice_cap")) Icecap = c->transform();
    mirrored_ = !isFacingLeft;
    share_ = 0.0f;
    if (eng::Transform* cap = Icecap.Get()) cap->SetLocalPosition({kAnchor, cap->localPosition().y});
    if (eng::Transform* m = Mask.Get()) m->SetLocalScale({0.0f, m->localScale().y});
    eng::Transform* t = transform();
    eng::Vec2 scale = t->localScale();
    if (isFacingLeft) {
        t->SetPosition({pos.x - kAnchor, pos.y - 0.3f});
        // Taking the absolute value first makes the direction independent of the sign the scale
        // had before.
        t->SetLocalScale({std::fabs(scale.x), scale.y});
    } else {
        t->SetPosition({pos.x + kAnchor, pos.y - 0.3f});
        t->SetLocalScale({-std::fabs(scale.x), scale.y});
    }
    if (MapManager* mm = MapManager::Instance()) mm->iceroads.emplace_back(this);
}

void Iceroad::ChangeLong(float x) {
    if (dead_) return;
    if (!Mirrored()) {
        // The trail only grows: an x behind the furthest point reached is ignored, so a zombie
        // pushed back does not shorten it.
        if (x > lastX) return;
        lastX = x;
    } else {
        if (x < lastX2) return;
        lastX2 = x;
    }
    const float tx = transform()->position().x;
    // For a zombie that started at x 8 going left, the object stands at 1.4. At x 0.1 the share is
    // 7.9 / 15.8 = 0.5 and the cap's local x is 6.6 - 7.9 = -1.3, which is 0.1 in the world.
    float a =
        Mirrored() ? std::fabs(tx - x - kAnchor) / kFullLength : std::fabs(x - (tx + kAnchor)) / kFullLength;
    a = std::min(a, 1.0f);
    share_ = a;
    if (eng::Transform* cap = Icecap.Get())
        cap->SetLocalPosition({kAnchor - kFullLength * a, cap->localPosition().y});
    if (eng::Transform* m = Mask.Get()) m->SetLocalScale({a, m->localScale().y});

    MapManager* mm = MapManager::Instance();
    if (!mm) return;
    eng::Vec2 capPos = Icecap ? Icecap->position() : eng::Vec2{x, transform()->position().y};
    Grid* g = mm->GetCurrMap(capPos) ? mm->GetGridByWorldPos(capPos, CurrLine) : nullptr;
    // A cell counts as reached once x is less than 0.7 from its centre. LastGrid skips the list
    // search while the zombie stays in one cell.
    if (!g || g == LastGrid.Get() || std::fabs(g->Position.x - x) >= kBlockReach) return;
    LastGrid = g;
    bool known = std::any_of(barrierGrid.begin(), barrierGrid.end(),
                             [g](const eng::Ref<Grid>& r) { return r.Get() == g; });
    if (known) return;
    barrierGrid.emplace_back(g);
    g->IceRoadNum(g->IceRoadNum() + 1);
}

void Iceroad::startDisappear() {
    if (melting_ || dead_) return;
    melting_ = true;
    StartRoutine(Disappear());
}

eng::Routine Iceroad::Disappear() {
    int counter = 15;
    while (true) {
        co_await eng::Wait(2.0f);
        SkyManager* sky = SkyManager::Instance();
        // Without snow the counter runs 15, 13, down to 1 and then -1, so eight waits of 2 s. Snow
        // leaves it as it is for that wait.
        if (!sky || sky->snowScale <= 0) counter -= 2;
        if (counter <= 0) break;
    }
    Dead();
}

void Iceroad::Dead() {
    if (dead_) return;
    dead_ = true;
    // Lowering by one, rather than clearing, keeps a cell iced while another trail still covers
    // it. Retired cells read empty and are skipped.
    for (const eng::Ref<Grid>& r : barrierGrid)
        if (Grid* g = r.Get()) g->IceRoadNum(g->IceRoadNum() - 1);
    barrierGrid.clear();
    if (MapManager* mm = MapManager::Instance()) {
        auto& list = mm->iceroads;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [this](const eng::Ref<Iceroad>& r) { return !r || r.Get() == this; }),
                   list.end());
    }
    world().Destroy(gameObject());
}

void Iceroad::RegisterClass(eng::World& world) { world.templates().RegisterBehaviour<Iceroad>("Iceroad"); }
