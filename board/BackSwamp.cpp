/*
 * Builds the marsh grid from a flag table, tints its decorations by the clock and runs the tomb.
 * The tomb's routine sends suns flying to it, TombSunArrived counts each arrival in SunNum, and
 * SpSpawnZombie spends that count on summons. Each change updates the markers and is offered to
 * SendCount for the guests. A client runs no tomb routine and shows the count it receives through
 * OwnerSynMap.
 */
#include "board/BackSwamp.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/SkyManager.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "net/SocketServer.h"
#include "plants/Sun.h"

namespace {
int Minute() { return SkyManager::Instance() ? SkyManager::Instance()->time : 0; }
bool Fighting() {
    LVManager* lvm = LVManager::Instance();
    return lvm && lvm->GameIsStart();
}

// The marsh by lane, one entry per column from -2 (lanes 0 and 5) or 0 (lanes 1 to 4): W water,
// S shade, O blocked, C zombies change lane here, '.' plain ground.
constexpr std::array<std::array<std::string_view, 13>, 6> kFlags{{
    {"W", "O", "S", "S", "WS", "WS", "WS", "WS", "WS", "WS", "WS", "WS", "WS"},
    {".", "W", "WS", "WS", "WS", "WS", "W", "W", "W", "W", "W", "", ""},
    {"W", "W", "W", "WS", "SOC", "S", ".", ".", "W", "W", "W", "", ""},
    {"W", "W", "W", "S", "S", "S", "O", "OC", "WS", "WS", "WS", "", ""},
    {"W", "W", "W", "W", ".", ".", ".", "WS", "WS", "WSOC", "WS", "", ""},
    {"WS", "O", ".", "W", "W", "W", "W", "W", "W", "WS", "WS", "WS", "WS"},
}};

// All four flags are written every time, so an empty entry clears them. The letters may stand in
// any order: "SOC" gives shade, blocked and lane change, but no water.
void ApplyFlags(Grid* g, std::string_view f) {
    g->isWaterGrid = f.find('W') != std::string_view::npos;
    g->isShadow = f.find('S') != std::string_view::npos;
    g->isOccupied = f.find('O') != std::string_view::npos;
    g->needChangeLine = f.find('C') != std::string_view::npos;
}
}  // namespace

BackSwamp::BackSwamp() {
    endLine_ = -8.5f;
    isWaterShow_ = true;
    splashColor_ = kSwampSplash;
}

void BackSwamp::InitMap() {
    eng::Vec2 at = Position();
    for (int r = 0; r < 6; ++r) {
        const bool wide = r == 0 || r == 5;
        const int first = wide ? -2 : 0;
        for (int c = first; c <= 10; ++c) {
            Grid* g = NewGrid({c, r}, {at.x - 7.1f + kColumnStep * c, at.y + 2.7f - kLaneStep * r});
            // Subtracting first turns a column into a table index: column -2 of lane 0 and column
            // 0 of lane 1 both read entry 0. Lanes 1 to 4 stop at entry 10, so their last two
            // empty entries are not read.
            ApplyFlags(g, kFlags[static_cast<size_t>(r)][static_cast<size_t>(c - first)]);
        }
    }
    TimeInitMap(Minute());
    TimeChange(Minute());
    StartYardRoutines(false);
    if (!Role::IsClient()) {
        // Ends a routine left from an earlier InitMap; otherwise two would draw in suns side by
        // side.
        StopRoutine(tombRoutine_);
        tombRoutine_ = StartRoutine(RunTombStone());
    }
    ShowMarkers(0);
}

void BackSwamp::TintAll(const std::vector<eng::Ref<eng::SpriteRenderer>>& parts, eng::Color c) {
    for (const auto& ref : parts)
        if (eng::SpriteRenderer* r = ref.Get()) r->SetColor(c);
}

// Leaves out untouched and returns false outside the three windows. Minute 360 gives a = 0.5 and
// the colour {0.85, 0.85, 1}. Minute 1020 lies in two windows, but both give {1, 1, 0.7}, so the
// overlap makes no jump.
bool BackSwamp::DecorationFade(int time, eng::Color& out) {
    bool any = false;
    if (time >= 300 && time <= 420) {
        float a = (time - 300) / 120.0f;
        out = {0.7f + 0.3f * a, 0.7f + 0.3f * a, 1, 1};
        any = true;
    }
    if (time >= 900 && time <= 1020) {
        float c = (time - 900) / 120.0f;
        out = {1, 1, 1 - 0.3f * c, 1};
        any = true;
    }
    if (time >= 1020 && time <= 1140) {
        float d = (time - 1020) / 120.0f;
        out = {1 - 0.3f * d, 1 - 0.3f * d, 0.7f + 0.3f * d, 1};
        any = true;
    }
    return any;
}

void BackSwamp::TimeInitMap(int time) {
    TintAll(Decorations(), {1, 1, 1, 1});
    TimeInitLook(time);
    // A coarse choice between white and blue. InitMap calls TimeChange next with the same minute,
    // and its fade then sets the finer colour: minute 360 is white here and {0.85, 0.85, 1}
    // afterwards.
    bool night = !((time >= 301 && time <= 899) || (time >= 901 && time <= 1019));
    if (night) TintAll(Decorations(), {0.7f, 0.7f, 1, 1});
}

void BackSwamp::TimeChange(int time) {
    LightOpenClose();
    TimeLook(time);
    eng::Color c;
    if (DecorationFade(time, c)) TintAll(Decorations(), c);
    TintPuddles();
    // The looks above follow every call; the grave roll and the evaporation below run only when
    // this check passes.
    if (!HostWeatherDue()) return;
    GraveRollCapped();
    Evaporation();
}

bool BackSwamp::RainDrop(eng::Random& rnd, eng::Vec2& offset, bool& water) const {
    struct Region {
        float x0, x1, y0, y1;
    };
    // Regions 0-6 lie over open water (ripples), 7-13 over ground (splashes).
    static constexpr Region kRegions[14] = {
        {3.2f, 12.8f, -4.7f, 2.9f},     {-4.7f, 6.6f, 0.7f, 3.0f},   {-6.0f, -4.0f, -5.3f, 1.5f},
        {-7.3f, -6.5f, -3.0f, 0.0f},    {-11.7f, -9.3f, 2.3f, 3.3f}, {-4.0f, 2.8f, -5.3f, -3.8f},
        {-14.0f, -11.8f, -6.1f, -4.0f}, {-8.6f, -5.3f, 2.0f, 3.2f},  {-9.3f, -6.7f, 0.7f, 1.6f},
        {-1.0f, 2.7f, -1.2f, 0.5f},     {-3.5f, 0.2f, -2.2f, -1.0f}, {-2.3f, 1.2f, -3.4f, -2.2f},
        {-8.4f, -6.5f, -4.9f, -3.4f},   {-9.0f, -8.0f, -3.3f, 0.4f},
    };
    // The region is drawn by index, not by area, so a small region gets as many drops as a large
    // one and looks denser. The index also decides water, so the table's order matters.
    const int i = rnd.Range(0, 14);
    const Region& r = kRegions[i];
    const float x = rnd.Range(r.x0, r.x1);
    offset = {x, rnd.Range(r.y0, r.y1)};
    water = i < 7;
    return true;
}

// --- the tomb ------------------------------------------------------------------------------------

bool BackSwamp::TombSummons(int sunNum, eng::Random& rnd) {
    switch (sunNum) {
        case 0:
            return rnd.Range(0, 50) == 49;
        case 1:
            return rnd.Range(0, 20) == 19;
        case 2:
            return false;  // two suns give no chance at all
        case 3:
            return rnd.Range(0, 10) == 9;
        default:
            return sunNum >= 4;
    }
}

// Gives 10 s with no suns, then 13, 16 and 19, and stays at 22 from four suns on.
float BackSwamp::TombWait(int sunNum) { return static_cast<float>(std::min(22, 3 * sunNum + 10)); }

// A count of zero or less hides all markers, and one above their number shows them all.
void BackSwamp::ShowMarkers(int count) {
    for (size_t i = 0; i < StoneSuns.size(); ++i)
        if (eng::SpriteRenderer* r = StoneSuns[i].Get())
            r->gameObject()->SetActive(static_cast<int>(i) < count);
}

void BackSwamp::SendCount() const {
    // Counts above 4 are not sent, so guests keep the last count they were given.
    if (!Role::IsServer() || SunNum > 4) return;
    if (SocketServer* server = SocketServer::Instance())
        server->SendMapSyn(::SynMap{Position(), {SunNum, 0, 0, 0}});
}

void BackSwamp::PlayAbsorb() const {
    eng::Vec2 at = Position();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayEFAudio(AudioConf::Get().TombAbsorb, at.x + kTombMouth.x, at.y + kTombMouth.y);
}

void BackSwamp::TombSunArrived() {
    SunNum += 1;
    ShowMarkers(SunNum);
    SendCount();
    PlayAbsorb();
}

eng::Routine BackSwamp::RunTombStone() {
    float wait = 5.0f;
    for (;;) {
        co_await eng::Wait(wait);
        while (!Fighting()) co_await eng::Wait(wait);
        SkyManager* sky = SkyManager::Instance();
        Sun* sun = sky ? sky->GetARandomSun(this) : nullptr;
        // The counter is tested before this wake's own miss is added: the 13th miss brings it to
        // 13, and the next wake resets it, by night too, though only day drops a sun. Finding a
        // sun does not clear it, so misses add up across finds.
        if (tombMisses_ > 12) {
            tombMisses_ = 0;
            if (sky && sky->GetIsDay()) {
                eng::Vec2 at = Position();
                float x = world().random().Range(0.8f, 2.0f);
                sky->CreateSkySun({at.x + x, at.y + 7.2f}, at.y - 1.9f, true);
            }
        }
        if (!sun) {
            ++tombMisses_;
            // A miss shortens the wait to 1 s, until a sun is found and TombWait sets it again.
            wait = 1.0f;
            continue;
        }
        eng::Vec2 at = Position();
        wait = TombWait(SunNum);
        // The flight ends later, perhaps after the yard has gone. The callback therefore holds a
        // Ref and does nothing if it no longer resolves.
        sun->TombFlyToPosDes({at.x + kTombMouth.x, at.y + kTombMouth.y}, [yard = eng::Ref<BackSwamp>(this)] {
            if (BackSwamp* y = yard.Get()) y->TombSunArrived();
        });
    }
}

bool BackSwamp::SpSpawnZombie(eng::Vec2& pos, int& SPCode) {
    eng::Vec2 at = Position();
    // The position and the code are written before the roll, so they are set on a false return
    // too; the return value alone tells whether a zombie rises.
    pos = {at.x + kRisePoint.x, at.y + kRisePoint.y};
    SPCode = 1;
    if (!TombSummons(SunNum, world().random())) {
        if (SunNum < 0) SunNum = 0;
        return false;
    }
    // A lucky roll on an empty tomb takes the count to -1. The markers and the message go out with
    // that value, which shows no marker, and the clamp below brings it back to 0.
    SunNum -= 1;
    ShowMarkers(SunNum);
    SendCount();
    if (SunNum < 0) SunNum = 0;
    return true;
}

void BackSwamp::OwnerSynMap(const ::SynMap& Syn) {
    // A rising count is a sun sinking into the tomb; a falling one a summon.
    if (Syn.SynCode[0] > shownOnGuest_) PlayAbsorb();
    // Kept only to compare with the next message; SunNum is not changed here.
    shownOnGuest_ = Syn.SynCode[0];
    ShowMarkers(Syn.SynCode[0]);
}

void BackSwamp::RegisterClass(eng::World& world) {
    auto binder = world.templates().RegisterBehaviour<BackSwamp>("BackSwamp");
    BindFields<BackSwamp>(binder)
        .Field("Tree1", &BackSwamp::Tree1)
        .Field("Tree2", &BackSwamp::Tree2)
        .Field("Fence", &BackSwamp::Fence)
        .Field("TombStone", &BackSwamp::TombStone)
        .Field("StoneSuns", &BackSwamp::StoneSuns);
    RegisterBoardClasses(world);
}
