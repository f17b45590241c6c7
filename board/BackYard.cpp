/*
 * Lays out a six-lane yard with pool lanes and keeps its glints, mowers, snow and ice in step with
 * the clock, the weather and the save. InitMap builds the cells first, then applies the current
 * minute. SpawnMower chooses the mowers from the local save and sends that choice on; OwnerSynMap
 * lays them from the received choice through the same SpMower. Freeze and Thaw both go through
 * SetFrozen, which changes the water masks and the pool cells together.
 */
#include "board/BackYard.h"

#include <algorithm>

#include "board/Snow.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/SkyManager.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"

namespace {
// With no SkyManager the helpers below read 0, so the yard starts as at minute 0 without rain or
// snow.
SkyManager* Sky() { return SkyManager::Instance(); }
int Minute() { return Sky() ? Sky()->time : 0; }
int Rain() { return Sky() ? Sky()->rainScale : 0; }
int SnowLevel() { return Sky() ? Sky()->snowScale : 0; }

// A missing GameManager or local save counts as not owning the item.
bool OwnsPoolCleaner() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->LocalPlayerSave) return false;
    const auto& items = gm->LocalPlayerSave->SpItems;
    return std::find(items.begin(), items.end(), SpItem::PoolCleaner) != items.end();
}
}  // namespace

void BackYard::InitMap() {
    eng::Vec2 at = Position();
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 9; ++c) {
            Grid* g = NewGrid({c, r}, {at.x - 5.9f + kColumnStep * c, at.y + kLaneY[r]});
            g->isWaterGrid = IsPoolLane(r);
        }
    TimeInitMap(Minute());
    TimeChange(Minute());
    StartYardRoutines(true);
    if (eng::GameObject* grass = FlyGrass.Get()) grass->SetActive(false);
}

void BackYard::TimeInitMap(int time) {
    TimeInitLook(time);
    // Sets the glints outright, on or off, whatever they were before. TimeChange has other rain
    // limits and may leave them unchanged.
    if (eng::GameObject* spark = PoolSpark.Get())
        spark->SetActive(time >= 421 && time <= 1079 && Rain() <= 3 && SnowLevel() == 0);
}

void BackYard::TimeChange(int time) {
    // The glints follow this minute's weather, before the host's rolls change it.
    if (eng::GameObject* spark = PoolSpark.Get()) {
        if (time >= 421 && time <= 1079 && Rain() <= 5 && SnowLevel() == 0) spark->SetActive(true);
        // Runs last, so it wins where both tests hold: rain at 5 ends with the glints off. Night
        // switches them off at minute 1080 alone; later minutes leave them as they are.
        if (time == 1080 || Rain() > 4 || SnowLevel() > 0) spark->SetActive(false);
    }
    OpenYardTimeChange(time);
}

bool BackYard::RainDrop(eng::Random& rnd, eng::Vec2& offset, bool& water) const {
    struct Region {
        float x0, x1, y0, y1;
        bool pool;
    };
    static constexpr Region kRegions[4] = {
        {-8.0f, 7.0f, 0.3f, 3.0f, false},
        {-8.0f, 7.0f, -6.0f, -2.7f, false},
        {9.0f, 14.0f, -5.0f, 2.0f, false},
        {-6.3f, 5.0f, -2.2f, -0.5f, true},
    };
    // Each region is equally likely whatever its size, so about a quarter of the drops fall on the
    // pool.
    const Region& r = kRegions[rnd.Range(0, 4)];
    float x = rnd.Range(r.x0, r.x1);
    float y = rnd.Range(r.y0, r.y1);
    offset = {x, y};
    water = r.pool;
    return true;
}

void BackYard::SpawnMower() {
    if (Role::IsClient()) return;
    bool pool = OwnsPoolCleaner();
    SpMower(pool);
    // The client returned above, so only the side that read its own save sends the choice.
    // OwnerSynMap takes a 2 as owning the pool cleaner.
    SendMowerRecord(pool ? 2 : 1);
}

void BackYard::OwnerSynMap(const ::SynMap& Syn) {
    if (Syn.SynCode[0] == 2) SpMower(Syn.SynCode[1] == 2);
}

void BackYard::SpMower(bool HavePoolCleaner) {
    LayMowers(
        [HavePoolCleaner](const Grid& cell) -> const TemplateRef& {
            // Both conditions must hold for the pool cleaner; a land cell gets the lawn mower even
            // when the item is owned.
            return HavePoolCleaner && cell.isWaterGrid ? GameConf::Get().PoolCleaner
                                                       : GameConf::Get().LawnMover;
        },
        [](const Grid& cell, int) {
            // Starts left of and a little below the cell: a cell at x = -5.9 puts its mower at
            // -7.1.
            return eng::Vec2{cell.Position.x - 1.2f, cell.Position.y - 0.2f};
        });
}

// Fits a snow tile to its lane; lanes 2 and 3 stay unchanged, and a missing BigSnow or LowSnow is
// skipped. The scale is set outright, but the shifts add to the current position, so a second call
// on the same tile would move it further.
void BackYard::AdjustSnowTile(Snow& tile, const Grid& g) {
    eng::Transform* t = tile.transform();
    eng::SpriteRenderer* big = tile.BigSnow.Get();
    eng::GameObject* lowObj = tile.gameObject()->FindChild("LowSnow");
    auto bigScale = [&](float y) {
        if (big) big->transform()->SetLocalScale({1.0f, y});
    };
    auto lowUp = [&](float dy) {
        if (!lowObj) return;
        eng::Vec2 p = lowObj->transform()->localPosition();
        lowObj->transform()->SetLocalPosition({p.x, p.y + dy});
    };
    auto tileDown = [&](float dy) {
        eng::Vec2 p = t->position();
        t->SetPosition({p.x, p.y - dy});
    };
    switch (g.Point.y) {
        case 0:
            bigScale(0.8f);
            tileDown(0.1f);
            // LowSnow is a child and sinks with the tile, so with an unscaled parent it ends 0.13
            // higher than before, not 0.23.
            lowUp(0.23f);
            break;
        case 1:
            if (big) {
                eng::Vec2 p = big->transform()->localPosition();
                big->transform()->SetLocalPosition({p.x, p.y - 0.1f});
            }
            break;
        case 4:
            bigScale(0.9f);
            lowUp(0.11f);
            break;
        case 5:
            bigScale(0.8f);
            tileDown(0.1f);
            break;
        default:
            break;
    }
}

void BackYard::SnowInit() {
    DirectSnow();
    // Puts the glints out at once instead of waiting for the next TimeChange.
    if (SnowLevel() > 0)
        if (eng::GameObject* spark = PoolSpark.Get()) spark->SetActive(false);
}

void BackYard::SetFrozen(bool frozen) {
    frozen_ = frozen;
    if (eng::SpriteMask* m = WaterMask1.Get()) m->SetEnabled(!frozen);
    if (eng::SpriteMask* m = WaterMask2.Get()) m->SetEnabled(!frozen);
    // Works on the cells that InitMap made, so freezing before it would mark none. Only isIce
    // changes; the cells keep isWaterGrid.
    for (Grid* g : gridList)
        if (IsPoolLane(g->Point.y)) g->isIce = frozen;
}

void BackYard::Freeze() { SetFrozen(true); }
void BackYard::Thaw() { SetFrozen(false); }

void BackYard::RegisterClass(eng::World& world) {
    auto binder = world.templates().RegisterBehaviour<BackYard>("BackYard");
    BindFields<BackYard>(binder)
        .Field("PoolSpark", &BackYard::PoolSpark)
        .Field("WaterMask1", &BackYard::WaterMask1)
        .Field("WaterMask2", &BackYard::WaterMask2);
    RegisterBoardClasses(world);
}
