/*
 * Builds a marsh yard of 70 cells from two constant tables, one of cell flags and one of lane
 * heights, then runs it by the clock. InitMap lays the cells and applies the current minute once
 * through TimeInitMap and TimeChange; later ticks redo the tints and drive the totem, with graves
 * and evaporation behind the host check. LaneRise reads the same lane table as the layout, so
 * ground height and cell positions have to change together.
 */
#include "board/SwampFront.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "board/BackSwamp.h"
#include "board/Swampx.h"
#include "core/GameManager.h"
#include "core/SkyManager.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "zombies/ZombieBase.h"

namespace {
// Without a sky manager the minute is 0, which TimeInitMap treats as night.
int Minute() { return SkyManager::Instance() ? SkyManager::Instance()->time : 0; }

// By lane and column: W water, S shade, O blocked, C zombies change lane here, R the ramp
// between the lane's two levels (blocked, sloped, raised), '.' plain ground.
constexpr std::array<std::array<std::string_view, 10>, 7> kFlags{{
    {"WS", "WS", "WS", "S", "RS", "S", "S", "S", "WS", "WS"},
    {"S", "S", "W", "W", "RS", "S", "S", "S", "S", "S"},
    {".", ".", ".", ".", "S", "RS", "SOC", "S", "S", "S"},
    {".", ".", "W", "W", "S", "RS", "S", "S", "S", "S"},
    {".", "W", "W", "W", "W", "W", "WR", "W", "W", "W"},
    {"WS", "WS", "WS", "W", ".", "R", "O", "OC", "W", "W"},
    {"WS", "WS", "WS", "S", "RS", "S", "S", "WS", "WS", "WS"},
}};

bool Has(std::string_view f, char c) { return f.find(c) != std::string_view::npos; }
}  // namespace

// Each step must stay one past the lane's R column in kFlags: LaneRise finds the ramp at step - 1,
// while InitMap takes it from the flag. Lane 0 has R in column 4 and step 5.
const SwampFront::Lane SwampFront::kLanes[7] = {
    {0.0f, 0.5f, 5},   {-1.15f, -0.65f, 5}, {-2.5f, -2.0f, 6}, {-3.6f, -3.1f, 6},
    {-4.7f, -4.2f, 7}, {-5.95f, -5.45f, 6}, {-7.3f, -6.8f, 5},
};

SwampFront::SwampFront() {
    endLine_ = -7.5f;
    splashColor_ = BackSwamp::kSwampSplash;
}

Color32 SwampFront::SplashColor() const { return BackSwamp::kSwampSplash; }

void SwampFront::InitMap() {
    if (Swampx* totem = swampx.Get()) totem->StartInit();
    eng::Vec2 at = Position();
    for (int r = 0; r < 7; ++r) {
        const Lane& lane = kLanes[r];
        for (int c = 0; c < 10; ++c) {
            std::string_view f = kFlags[static_cast<size_t>(r)][static_cast<size_t>(c)];
            const bool ramp = Has(f, 'R');
            // A ramp cell still counts as low ground, so kRampRise puts it halfway up: in lane 0,
            // columns 3, 4 and 5 lie 2.8, 3.05 and 3.3 above the yard's position.
            float y = at.y + 2.8f + (c < lane.step ? lane.low : lane.high) + (ramp ? kRampRise : 0.0f);
            Grid* g = NewGrid({c, r}, {at.x - 5.75f + kColumnStep * c, y});
            g->isWaterGrid = Has(f, 'W');
            g->isShadow = Has(f, 'S');
            // A ramp is blocked even where its flags carry no O.
            g->isOccupied = Has(f, 'O') || ramp;
            g->isSlope = ramp;
            g->needChangeLine = Has(f, 'C');
        }
    }
    TimeInitMap(Minute());
    TimeChange(Minute());
    StartYardRoutines(false);
}

// The rise is relative to the lane's low level and clamped at both ends of the ramp cell. In lane
// 0 the ramp's centre is 0.43 left of the yard's centre; there t is 0.5 and the rise 0.25,
// matching the cell laid by InitMap. An unknown lane counts as level.
float SwampFront::LaneRise(int lane, float x) const {
    if (lane < 0 || lane >= 7) return 0.0f;
    const Lane& l = kLanes[lane];
    const float ramp = Position().x - 5.75f + kColumnStep * static_cast<float>(l.step - 1);
    const float t = std::clamp((x - (ramp - 0.5f * kColumnStep)) / kColumnStep, 0.0f, 1.0f);
    return t * (l.high - l.low);
}

void SwampFront::TimeInitMap(int time) {
    // White first, so a daytime start clears a night tint left from before.
    BackSwamp::TintAll(Decorations(), {1, 1, 1, 1});
    TimeInitLook(time);
    bool night = !((time >= 301 && time <= 899) || (time >= 901 && time <= 1019));
    if (night) BackSwamp::TintAll(Decorations(), {0.7f, 0.7f, 1, 1});
}

void SwampFront::TimeChange(int time) {
    LightOpenClose();
    // The totem's timer ticks on every peer, fighting or not.
    if (Swampx* totem = swampx.Get()) totem->TimeChange();
    TimeLook(time);
    eng::Color c;
    if (BackSwamp::DecorationFade(time, c)) BackSwamp::TintAll(Decorations(), c);
    TintPuddles();
    // Everything above runs on each peer; only what changes the board waits for this check.
    if (!HostWeatherDue()) return;
    GraveRollCapped();
    Evaporation();
}

void SwampFront::ZombieDeadEvent(ZombieBase* zombie) {
    // Kills in another yard must not count towards this totem.
    if (!zombie || zombie->currMap.Get() != this) return;
    if (Swampx* totem = swampx.Get()) totem->ZombieDead(zombie);
}

bool SwampFront::SpSpawnZombie(eng::Vec2& pos, int& SPCode) {
    eng::Vec2 at = Position();
    pos = {at.x + kSpecialSpawn.x, at.y + kSpecialSpawn.y};
    SPCode = 0;
    // Range leaves out its upper bound, so only 11 of 0 to 11 passes. The position and code are
    // written even when the answer is false.
    return world().random().Range(0, 12) > 10;
}

bool SwampFront::RainDrop(eng::Random& rnd, eng::Vec2& offset, bool& water) const {
    struct Region {
        float x0, x1, y0, y1;
    };
    // Regions 0-3 over ground (splashes), 4-7 over water (ripples).
    static constexpr Region kRegions[8] = {
        {-7.9f, -1.0f, -0.4f, 0.7f}, {-7.8f, -4.0f, -1.5f, -0.4f}, {-8.1f, -5.4f, -2.7f, -1.7f},
        {9.3f, 13.5f, -4.2f, 1.7f},  {-3.6f, -1.7f, 1.2f, 1.7f},   {-3.6f, -1.7f, -1.4f, -0.7f},
        {-5.0f, 0.1f, -2.3f, -1.7f}, {4.2f, 6.3f, -3.5f, -1.3f},
    };
    // Each region is equally likely whatever its size, so small ones get denser drops.
    const int i = rnd.Range(0, 8);
    const Region& r = kRegions[i];
    const float x = rnd.Range(r.x0, r.x1);
    offset = {x, rnd.Range(r.y0, r.y1)};
    water = i >= 4;
    return true;
}

void SwampFront::RegisterClass(eng::World& world) {
    auto binder = world.templates().RegisterBehaviour<SwampFront>("SwampFront");
    BindFields<SwampFront>(binder)
        .Field("Tree", &SwampFront::Tree)
        .Field("SunStone", &SwampFront::SunStone)
        .Field("swampx", &SwampFront::swampx);
    Swampx::RegisterClass(world);
    RegisterBoardClasses(world);
}
