/*
 * Builds the roof yard with its sloping left columns and fits the shared yard behaviour to it:
 * starting pots, snow, rain, lane cleaners and the places of the zombies on show. InitMap makes
 * the cells first, because the pots are laid by walking gridList. Host and guests lay the cleaners
 * through the same SpMower, the host after checking ownership and a guest when the record arrives.
 */
#include "board/Roof.h"

#include <algorithm>

#include "board/Placement.h"
#include "board/Snow.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/SkyManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"

namespace {
int Minute() { return SkyManager::Instance() ? SkyManager::Instance()->time : 0; }

// Asks for the local player's own items; without a loaded save the answer is no.
bool OwnsRoofCleaner() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->LocalPlayerSave) return false;
    const auto& items = gm->LocalPlayerSave->SpItems;
    return std::find(items.begin(), items.end(), SpItem::RoofCleaner) != items.end();
}
}  // namespace

void Roof::InitMap() {
    eng::Vec2 at = Position();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 9; ++c) {
            float x = at.x - 5.6f + kColumnStep * c;
            float y = at.y + 1.55f - kLaneStep * r;
            bool slope = c < kSlopeColumns;
            // On the slope column 0 lies one step below the lane's base height and column 1
            // exactly on it. Beyond the slope one fixed raise applies to all columns.
            y += slope ? (c - 1) * kSlopeStep : kFlatRaise;
            Grid* g = NewGrid({c, r}, {x, y});
            g->isSlope = slope;
            g->isHardGrid = true;
        }
    TimeInitMap(Minute());
    TimeChange(Minute());
    // On the roof only the rain holds the sky suns back.
    StartYardRoutines(true, false);
    if (!Role::IsClient()) LayStartingPots();
}

void Roof::LayStartingPots() {
    PlantManager* plants = PlantManager::Instance();
    Placement* rules = Placement::Find();
    if (!plants || !rules) return;
    for (Grid* g : gridList) {
        if (g->Point.x >= kPotColumns) continue;
        PlantBase* pot = plants->GetNewPlant(PlantType::Pot);
        // Without a pot the loop ends, and the remaining cells stay bare.
        if (!pot) return;
        // Free and quiet; on the host the placement reaches the guests as a plant record.
        rules->PlantConfirm(pot, g, 0, PlaceCode::Quiet, "");
    }
}

void Roof::TimeChange(int time) {
    TimeLook(time);
    TickSnowTiles();
    if (HostWeatherDue()) SnowSceneSwitch();
}

bool Roof::RainDrop(eng::Random& rnd, eng::Vec2& offset, bool& water) const {
    water = false;
    // One drop in three takes the first area, and the rest split evenly, so each of the three
    // areas gets a third.
    if (rnd.Range(0, 3) == 2) {
        offset.x = rnd.Range(0.5f, 3.3f);
        offset.y = rnd.Range(-3.4f, 5.2f);
    } else if (rnd.Range(0, 2) == 1) {
        float x = rnd.Range(-6.5f, 5.25f);
        // The bounds follow the slope: at x = 0 the drop falls between -3.6 and about 3.14, and
        // both limits rise with x.
        offset = {x, rnd.Range(0.21f * x - 3.6f, 0.31f * (x - 0.2f) + 3.2f)};
    } else {
        float x = rnd.Range(5.7f, 12.0f);
        offset = {x, rnd.Range(0.23f * x - 4.8f, 0.3f * (0.2f - x) + 3.2f)};
    }
    return true;
}

void Roof::AdjustSnowTile(Snow& tile, const Grid& g) {
    if (g.Point.x < kSlopeColumns) tile.transform()->SetRotation(8.0f);
    if (g.Point.y == 0)
        if (eng::SpriteRenderer* big = tile.BigSnow.Get()) big->transform()->SetLocalScale({1.0f, 0.85f});
}

void Roof::SpawnMower() {
    if (Role::IsClient() || !OwnsRoofCleaner()) return;
    SpMower();
    SendMowerRecord(0);
}

// Ownership is not asked again here, since the host settled it before sending.
void Roof::OwnerSynMap(const ::SynMap& Syn) {
    if (Syn.SynCode[0] == 2) SpMower();
}

void Roof::SpMower() {
    LayMowers([](const Grid&) -> const TemplateRef& { return GameConf::Get().RoofCleaner; },
              [](const Grid& cell, int lane) {
                  // Each lane starts 0.08 further left than the one before: 1.1 from the cell in
                  // lane 0, 1.42 in lane 4.
                  return eng::Vec2{cell.Position.x - 1.1f - 0.08f * lane, cell.Position.y - 0.2f};
              });
}

std::vector<eng::Vec2> Roof::GetShowZombiePos(int PosNum) {
    eng::Random& rnd = world().random();
    eng::Vec2 at = Position();
    std::vector<eng::Vec2> out;
    for (int i = 0; i < PosNum; ++i) {
        float x = rnd.Range(7.5f, 11.0f);
        // The band sinks to the right: at x = 9.5 the shift is -0.6, giving heights from -3.9 to
        // 1.7.
        float s = (x - 7.5f) * -0.3f;
        float y = rnd.Range(s - 3.3f, s + 2.3f);
        out.push_back({at.x + x, at.y + y});
    }
    // Highest first, so the list runs from the back of the crowd to the front.
    std::stable_sort(out.begin(), out.end(), [](eng::Vec2 a, eng::Vec2 b) { return a.y > b.y; });
    return out;
}

void Roof::RegisterClass(eng::World& world) {
    auto binder = world.templates().RegisterBehaviour<Roof>("Roof");
    BindFields<Roof>(binder);
    RegisterBoardClasses(world);
}
