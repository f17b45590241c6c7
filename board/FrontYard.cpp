/*
 * Lays out a nine by five lawn and fills the hooks its base class calls for time, rain, snow,
 * mowers and waiting zombies. InitMap makes the cells first, then sets the look for the current
 * minute and starts the yard's routines. Mowers come by two paths that meet in SpMower: the host
 * or an offline game enters through SpawnMower, a guest through OwnerSynMap.
 */
#include "board/FrontYard.h"

#include <algorithm>

#include "board/Snow.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/SkyManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"

namespace {
int Minute() { return SkyManager::Instance() ? SkyManager::Instance()->time : 0; }
}  // namespace

void FrontYard::InitMap() {
    eng::Vec2 at = Position();
    // Lane 0 is the top one, since y falls with r: the centres run from 2.5 above the yard's
    // position to 4.02 below it, and from 6 left to 4.88 right.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 9; ++c)
            NewGrid({c, r}, {at.x - 6.0f + kColumnStep * c, at.y + 2.5f - kLaneStep * r});
    TimeInitMap(Minute());
    TimeChange(Minute());
    StartYardRoutines(true);
    if (eng::GameObject* grass = FlyGrass.Get()) grass->SetActive(false);
}

void FrontYard::TimeInitMap(int time) { TimeInitLook(time); }

void FrontYard::TimeChange(int time) { OpenYardTimeChange(time); }

bool FrontYard::RainDrop(eng::Random& rnd, eng::Vec2& offset, bool& water) const {
    offset = {rnd.Range(-7.5f, 10.0f), rnd.Range(-5.0f, 3.0f)};
    water = false;
    return true;
}

void FrontYard::AdjustSnowTile(Snow& tile, const Grid& g) {
    // Only the top lane's tiles are flattened, and only in columns 0, 7 and 8.
    if (g.Point.y != 0) return;
    eng::SpriteRenderer* big = tile.BigSnow.Get();
    if (!big) return;
    if (g.Point.x == 0 || g.Point.x == 7)
        big->transform()->SetLocalScale({1.0f, 0.94f});
    else if (g.Point.x == 8)
        big->transform()->SetLocalScale({1.0f, 0.88f});
}

void FrontYard::SpawnMower() {
    if (Role::IsClient()) return;
    SpMower();
    SendMowerRecord(0);
}

void FrontYard::OwnerSynMap(const ::SynMap& Syn) {
    // A guest skips SpawnMower, so a record with code 2 is what makes it lay its mowers.
    if (Syn.SynCode[0] == 2) SpMower();
}

void FrontYard::SpMower() {
    LayMowers([](const Grid&) -> const TemplateRef& { return GameConf::Get().LawnMover; },
              [](const Grid& cell, int) {
                  return eng::Vec2{cell.Position.x - 1.2f, cell.Position.y - 0.2f};
              });
}

std::vector<eng::Vec2> FrontYard::GetShowZombiePos(int PosNum) {
    eng::Random& rnd = world().random();
    eng::Vec2 at = Position();
    std::vector<eng::Vec2> out;
    for (int i = 0; i < PosNum; ++i) {
        float y = rnd.Range(-5.0f, 3.2f);
        // The right limit widens further down: 9.4 at y 3.2, about 12.6 at y -5. So y has to be
        // drawn before x.
        float x = rnd.Range(8.5f, 9.4f + (y - 3.2f) / -2.56f);
        out.push_back({at.x + x, at.y + y});
    }
    // Positions are returned from the highest y to the lowest.
    std::stable_sort(out.begin(), out.end(), [](eng::Vec2 a, eng::Vec2 b) { return a.y > b.y; });
    return out;
}

void FrontYard::RegisterClass(eng::World& world) {
    auto binder = world.templates().RegisterBehaviour<FrontYard>("FrontYard");
    BindFields<FrontYard>(binder);
    RegisterBoardClasses(world);
}
