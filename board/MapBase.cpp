/*
 * Runs the steps shared by the yard kinds: cell ownership, lamps, time-of-day looks, rain
 * splashes, snow, gravestones, puddles and lane cleaners. A kind's clock hook drives it: for an
 * open yard the look is set first, puddles and snow tiles copy its colours, and then a host or
 * offline game rolls the weather. Kinds steer these steps through virtual hooks such as GraveCell,
 * PuddleCell and RainDrop. Puddles live in one list on MapManager that covers the whole board, so
 * code here checks which yard a puddle stands on. Waits run as routines, whose handles let a newer
 * one replace the old.
 */
#include "board/MapBase.h"

#include <algorithm>
#include <fstream>

#include "board/Crater.h"
#include "board/Fog.h"
#include "board/GobalLight.h"
#include "board/GraveStone.h"
#include "board/LawnMower.h"
#include "board/Puddle.h"
#include "board/Snow.h"
#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "core/SkyManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "net/SocketServer.h"

namespace {
constexpr int kLampDayFirst = 341;
constexpr int kLampDayLast = 1139;

SkyManager* Sky() { return SkyManager::Instance(); }

// Clamps because the snow fades add or subtract 0.1 repeatedly and can step slightly past 0 or 1.
// A missing renderer is ignored, so yards without an overlay can run the same fade.
void SetAlpha(eng::SpriteRenderer* r, float a) {
    if (!r) return;
    eng::Color c = r->color();
    r->SetColor({c.r, c.g, c.b, std::clamp(a, 0.0f, 1.0f)});
}
}  // namespace

eng::Vec2 MapBase::Position() const { return transform()->position(); }

// Splits gridList by lane once and reuses the result until the list's size changes. Null means the
// caller must walk GridList() itself: the kind lists its cells elsewhere, or a cell has a negative
// lane. A lane number without cells gives an empty list instead. Don't hold the pointer while
// cells are being added, since the next call then rebuilds the lists.
const std::vector<Grid*>* MapBase::LaneCells(int lane) const {
    // Cells are only ever appended, and keep their lanes.
    if (&GridList() != &gridList) return nullptr;
    if (laneCellsOf_ != gridList.size()) {
        laneCells_.clear();
        for (Grid* g : gridList) {
            if (g->Point.y < 0) return nullptr;
            const auto y = static_cast<size_t>(g->Point.y);
            if (laneCells_.size() <= y) laneCells_.resize(y + 1);
            laneCells_[y].push_back(g);
        }
        laneCellsOf_ = gridList.size();
    }
    static const std::vector<Grid*> kNone;
    return lane >= 0 && static_cast<size_t>(lane) < laneCells_.size() ? &laneCells_[static_cast<size_t>(lane)]
                                                                      : &kNone;
}

// gridStore_ owns the cell and gridList holds a plain pointer to it. The cell is allocated on its
// own, so pointers handed out earlier stay valid when either vector grows.
Grid* MapBase::NewGrid(Vec2Int point, eng::Vec2 position) {
    gridStore_.push_back(std::make_unique<Grid>(point, position, &world().table()));
    gridList.push_back(gridStore_.back().get());
    return gridStore_.back().get();
}

std::vector<eng::Vec2> MapBase::GetShowZombiePos(int PosNum) {
    eng::Random& rnd = world().random();
    eng::Vec2 at = Position();
    std::vector<eng::Vec2> out;
    for (int i = 0; i < PosNum; ++i) {
        float x = rnd.Range(9.5f, 13.0f);
        float y = rnd.Range(-5.0f, 3.2f);
        out.push_back({at.x + x, at.y + y});
    }
    std::stable_sort(out.begin(), out.end(), [](eng::Vec2 a, eng::Vec2 b) { return a.y > b.y; });
    return out;
}

// Returning false makes RenewRain leave its loop at the first drop, so a kind that doesn't
// override this shows no splashes.
bool MapBase::RainDrop(eng::Random& rnd, eng::Vec2& offset, bool& water) const {
    (void)rnd;
    offset = {0, 0};
    water = false;
    return false;
}

bool MapBase::SpSpawnZombie(eng::Vec2& pos, int& SPCode) {
    pos = {0, 0};
    SPCode = 0;
    return false;
}

// Without a sky the time counts as 0, which falls outside the window and reads as night.
bool MapBase::GetIsDay() const {
    SkyManager* sky = SkyManager::Instance();
    int t = sky ? sky->time : 0;
    return t >= kLampDayFirst && t <= kLampDayLast;
}

void MapBase::LightOpenClose() {
    if (MapLights.empty()) return;
    GobalLight* light = GobalLight::Instance();
    // Heavy weather can light the lamps by day. At noon the clock term is 0.2; rain level 5 gives
    // a weather term of 0.25 and full thunder a term of 0, so the sum is 0.45 and the lamps burn.
    bool burn = !GetIsDay() || (light && light->Intensity() < 0.5f);
    eng::GameObject* first = MapLights.front().Get();
    bool firstOn = first && first->activeSelf();
    if (burn == firstOn) return;
    for (auto& lamp : MapLights)
        if (eng::GameObject* obj = lamp.Get()) obj->SetActive(burn);
}

void MapBase::SynMap(const ::SynMap& Syn) {
    if (Syn.SynCode[0] == 1) {
        // By lane: a cleaner that has gone leaves the list, so list places shift.
        for (const eng::Ref<LawnMower>& r : mowers)
            if (LawnMower* m = r.Get(); m && m->OnlineID == Syn.SynCode[1]) m->Launch(true);
    }
    OwnerSynMap(Syn);
}

// Order matters: TimeLook sets puddleColor and the snow overlay's colour, which TintPuddles and
// TickSnowTiles then copy. Run earlier, they would show the previous minute's colours. Guests stop
// before the rolls, as does a game whose battle hasn't started.
void MapBase::OpenYardTimeChange(int time) {
    LightOpenClose();
    TimeLook(time);
    TintPuddles();
    TickSnowTiles();
    if (!HostWeatherDue()) return;
    SnowSceneSwitch();
    GraveRollSpending();
    Evaporation();
    NewPuddle();
}

// Cross-fades by raising the overlay's alpha over the base picture. Sprites change at exactly 300,
// 900 and 1020, so the clock must visit these minutes. At each change the base takes the look the
// overlay had reached and the overlay restarts transparent, which hides the swap. At 360, for
// example, a is 0.5: Day lies half opaque over Night and puddles are tinted 0.85, 0.85, 1.
void MapBase::TimeLook(int time) {
    eng::SpriteRenderer* snow = SnowScence.Get();
    eng::SpriteRenderer* base = BaseRenderer();
    eng::SpriteRenderer* over = ChangeSprite.Get();
    auto setOverlayAlpha = [&](float a) {
        if (over) {
            eng::Color c = over->color();
            over->SetColor({c.r, c.g, c.b, a});
        }
    };
    auto snowRgb = [&](float r, float g, float b) {
        if (snow) snow->SetColor({r, g, b, snow->color().a});
    };
    if (time == 300) {
        if (base) base->SetSprite(Night);
        if (over) over->SetSprite(Day);
        setOverlayAlpha(0);
    }
    if (time >= 300 && time <= 420) {
        float a = (time - 300) / 120.0f;
        setOverlayAlpha(a);
        puddleColor = {0.7f + 0.3f * a, 0.7f + 0.3f * a, 1, 1};
        snowRgb(0.78f + 0.22f * a, 0.78f + 0.22f * a, 1);
    }
    if (time == 900) {
        if (base) base->SetSprite(Day);
        if (over) over->SetSprite(Sunset);
        setOverlayAlpha(0);
    }
    if (time >= 900 && time <= 1020) {
        float c = (time - 900) / 120.0f;
        setOverlayAlpha(c);
        puddleColor = {1, 1, 1 - 0.3f * c, 1};
    }
    // Must come after the sunset block, which also runs at 1020 and sets the overlay's alpha to 1.
    // In the other order, Night would appear at full strength for a moment before the dusk block.
    if (time == 1020) {
        if (base) base->SetSprite(Sunset);
        if (over) over->SetSprite(Night);
        setOverlayAlpha(0);
    }
    if (time >= 1020 && time <= 1140) {
        float d = (time - 1020) / 120.0f;
        setOverlayAlpha(d);
        puddleColor = {1 - 0.3f * d, 1 - 0.3f * d, 0.7f + 0.3f * d, 1};
        snowRgb(1 - 0.22f * d, 1 - 0.22f * d, 1);
    }
}

// Puts the finished look in the opaque overlay and the look before it in the base, the same
// pairing TimeLook works with. A TimeLook call for the same minute then corrects the alpha inside
// a ramp: at 360 it lowers Day to 0.5 over Night. Minutes 300, 900 and 1020 fall into the last
// branch, and TimeLook exchanges their sprites.
void MapBase::TimeInitLook(int time) {
    eng::SpriteRenderer* snow = SnowScence.Get();
    if (snow) snow->SetColor({1, 1, 1, snow->color().a});
    eng::SpriteRenderer* base = BaseRenderer();
    eng::SpriteRenderer* over = ChangeSprite.Get();
    if (time >= 301 && time <= 899) {
        if (base) base->SetSprite(Night);
        if (over) over->SetSprite(Day);
    } else if (time >= 901 && time <= 1019) {
        if (base) base->SetSprite(Day);
        if (over) over->SetSprite(Sunset);
    } else {
        if (base) base->SetSprite(Sunset);
        if (over) over->SetSprite(Night);
        puddleColor = {0.7f, 0.7f, 1, 1};
        if (snow) snow->SetColor({0.78f, 0.78f, 1, snow->color().a});
    }
    if (over) {
        eng::Color c = over->color();
        over->SetColor({c.r, c.g, c.b, 1});
    }
}

void MapBase::TintPuddles() {
    MapManager* mm = MapManager::Instance();
    if (!mm) return;
    for (auto& ref : mm->puddles) {
        Puddle* p = ref.Get();
        if (!p || mm->GetCurrMap(p->transform()->position()) != this) continue;
        p->SetColor({puddleColor.r, puddleColor.g, puddleColor.b, p->color.a});
    }
}

// Range excludes its upper bound, so 8 and 9 pass: two chances in ten per call. GraveStoneNum is a
// stock here, shared with SpawnGraves, and is reduced only when a cell can take the stone.
void MapBase::GraveRollSpending() {
    eng::Random& rnd = world().random();
    if (GraveStoneNum <= 0 || rnd.Range(0, 10) <= 7) return;
    std::vector<Grid*> candidates;
    for (Grid* g : GridList())
        if (GraveCandidate(g)) candidates.push_back(g);
    if (candidates.empty()) return;
    GraveStoneNum -= 1;
    rnd.PickOne(candidates)->HaveGraveStone(true);
}

// Passes on 11 to 14 out of 0 to 14, four chances in fifteen, and only without rain. The puddle is
// drawn from the whole board; if it stands on another yard, nothing dries in this call. Pruning
// first keeps removed puddles out of the draw.
void MapBase::Evaporation() {
    SkyManager* sky = SkyManager::Instance();
    MapManager* mm = MapManager::Instance();
    if (!sky || !mm || sky->rainScale != 0) return;
    eng::PruneDead(mm->puddles);
    if (mm->puddles.empty()) return;
    if (world().random().Range(0, 15) <= 10) return;
    Puddle* p = world().random().PickOne(mm->puddles).Get();
    if (p && mm->GetCurrMap(p->transform()->position()) == this) p->StartDisappear();
}

// Runs for as long as the yard does, but makes drops only while the camera is on this yard and it
// rains.
eng::Routine MapBase::RenewRain() {
    co_await eng::Wait(0.3f);
    for (;;) {
        CameraControl* cam = CameraControl::Instance();
        int r = Sky() ? Sky()->rainScale : 0;
        if (cam && cam->CurrMap.Get() == this && r > 0) {
            eng::Random& rnd = world().random();
            // At rain level 3 the draw is 0 to 2, at level 8 it is 3 to 7; a factor of 3 turns the
            // latter into 9 to 21 drops.
            int k = rnd.Range(std::max(r, 5) - 5, r) * RainSplashFactor();
            for (int j = 0; j < k; ++j) {
                eng::Vec2 offset;
                bool water = false;
                if (!RainDrop(rnd, offset, water)) break;
                const TemplateRef& kind = water ? GameConf::Get().Rain_circle : GameConf::Get().Rain_splash;
                eng::GameObject* drop = PoolManager::Instance().GetObj(kind);
                if (!drop) break;
                drop->transform()->SetParent(transform());
                drop->transform()->SetPosition(Position() + offset);
            }
        }
        co_await eng::Wait(0.3f);
    }
}

// Draws a cell and a size of one, two or three cells, then gives up if the place doesn't fit;
// there is no second try until the next call. Neighbours are found as i - 1 and i + 1, which
// relies on the list running lane by lane with columns ascending.
void MapBase::NewPuddle() {
    const std::vector<Grid*>& gridList = GridList();
    MapManager* mm = MapManager::Instance();
    SkyManager* sky = SkyManager::Instance();
    int r = sky ? sky->rainScale : 0;
    if (!mm || r < 3) return;
    eng::Random& rnd = world().random();
    const PuddleRule rule = PuddleNumbers();
    // With a chanceBase of 60, rain level 3 gives one chance in 45 and level 10 one in 10; heavier
    // rain stays at one in 10.
    int n = std::max(10, rule.chanceBase - 5 * r);
    if (rnd.Range(0, n) != n - 1) return;
    int count = static_cast<int>(gridList.size());
    int i = rnd.Range(0, count);
    eng::PruneDead(mm->puddles);
    const Grid* drawn = gridList[static_cast<size_t>(i)];
    // The limit is tested before adding, so a maxOnBoard of 4 lets a fifth puddle appear.
    if (drawn->isHavePuddle || !PuddleCell(drawn) || mm->puddles.size() > rule.maxOnBoard) return;
    int s = rnd.Range(0, 3);
    int lane = gridList[static_cast<size_t>(i)]->Point.y;
    auto inLane = [&](int k) {
        return k >= 0 && k < count && gridList[static_cast<size_t>(k)]->Point.y == lane;
    };
    auto freeCell = [&](int k) { return !gridList[static_cast<size_t>(k)]->isHavePuddle; };
    // A neighbour that must be free where it is a lane neighbour.
    auto clearIfLane = [&](int k) { return !inLane(k) || freeCell(k); };
    std::vector<int> cells;
    eng::Vec2 centre = gridList[static_cast<size_t>(i)]->Position;
    // Covered cells must be free and in the drawn cell's lane; the cells just beyond them must be
    // free too, unless they belong to another lane. This keeps a gap between puddles. With nine
    // columns, i = 10 and two cells cover 10 and 9; cell 8 ends the lane above and is ignored,
    // while 11 must be free.
    if (s == 2) {
        if (!(i >= 2 && i < count - 2)) return;
        if (!inLane(i - 1) || !freeCell(i - 1) || !inLane(i + 1) || !freeCell(i + 1)) return;
        if (!clearIfLane(i - 2) || !clearIfLane(i + 2)) return;
        cells = {i, i + 1, i - 1};
    } else if (s == 1) {
        if (!(i >= 2 && i < count - 1)) return;
        if (!inLane(i - 1) || !freeCell(i - 1)) return;
        if (!clearIfLane(i - 2) || !clearIfLane(i + 1)) return;
        cells = {i, i - 1};
        centre = (centre + gridList[static_cast<size_t>(i - 1)]->Position) * 0.5f;
    } else {
        if (!clearIfLane(i - 1) || !clearIfLane(i + 1)) return;
        cells = {i};
    }
    eng::Vec2 pos{centre.x, centre.y - rule.drop};
    std::vector<Grid*> covered;
    std::vector<eng::Vec2> centres;
    for (int k : cells) {
        covered.push_back(gridList[static_cast<size_t>(k)]);
        centres.push_back(gridList[static_cast<size_t>(k)]->Position);
    }
    int id = 0;
    // The host numbers the puddle and sends its cells as positions, since pointers mean nothing on
    // a guest. In an offline game the id stays 0.
    if (Role::IsServer())
        if (SocketServer* server = SocketServer::Instance()) {
            id = server->ItemId();
            server->SpawnPuddle(PuddleSpawn{id, pos, centres});
        }
    eng::GameObject* obj = GameConf::Get().Puddle.Instantiate();
    Puddle* puddle = obj ? obj->GetComponent<Puddle>() : nullptr;
    if (!puddle) return;
    puddle->CreateInit(covered, pos, id);
    obj->transform()->SetParent(transform());
    mm->puddles.push_back(puddle);
}

void MapBase::TickSnowTiles() {
    eng::Color snowColor = SnowScence ? SnowScence->color() : eng::Color{1, 1, 1, 1};
    for (auto& ref : SnowsList)
        if (Snow* s = ref.Get()) {
            s->TimeChange();
            s->ChangeColor(snowColor);
        }
}

void MapBase::StartYardRoutines(bool skySuns, bool snowStopsSuns) {
    StopRoutine(rainRoutine_);
    rainRoutine_ = StartRoutine(RenewRain());
    if (skySuns) StartRoutine(SkyManager::SkySunDrop(eng::Ref<MapBase>(this), snowStopsSuns));
}

bool MapBase::HostWeatherDue() const {
    LVManager* lvm = LVManager::Instance();
    return !Role::IsClient() && lvm && lvm->GameIsStart();
}

// Acts only when snow starts or stops, not on a change between levels above 0. The flag flips
// before the routine's wait, so calls in later minutes don't restart that wait. Stopping the old
// routine means snow that ends during the opening wait lays no tiles.
void MapBase::SnowSceneSwitch() {
    int snow = Sky() ? Sky()->snowScale : 0;
    bool open = snow >= 1;
    if (open == SnowScenceOpen) return;
    SnowScenceOpen = open;
    StopRoutine(SnowCoroutine);
    SnowCoroutine = StartRoutine(SnowScenceSt());
}

eng::Routine MapBase::SnowScenceSt() {
    if (SnowScenceOpen) {
        int level = Sky() ? Sky()->snowScale : 0;
        // The level is read once, at the start: level 5 waits 20 s. The fade that follows takes
        // about half a second.
        co_await eng::Wait(static_cast<float>(30 - 2 * level));
        SpawnSnow(1);
        SnowOpenExtra();
        float a = SnowScence ? SnowScence->color().a : 1.0f;
        while (a < 1.0f) {
            a += 0.1f;
            co_await eng::Wait(0.05f);
            SetAlpha(SnowScence.Get(), a);
        }
    } else {
        co_await eng::Wait(30.0f);
        SnowCloseExtra();
        float a = SnowScence ? SnowScence->color().a : 0.0f;
        while (a > 0.0f) {
            a -= 0.1f;
            co_await eng::Wait(0.05f);
            SetAlpha(SnowScence.Get(), a);
        }
    }
    SnowCoroutine = {};
}

void MapBase::SpawnSnow(int Fade) {
    // Tiles stay in the list when the scene closes, so a later opening reuses them.
    if (!SnowsList.empty()) return;
    for (Grid* g : gridList) {
        if (!SnowCell(g)) continue;
        eng::GameObject* obj = GameConf::Get().Snow.Instantiate();
        Snow* snow = obj ? obj->GetComponent<Snow>() : nullptr;
        if (!snow) {
            if (obj) world().DestroyImmediate(obj);
            return;
        }
        obj->transform()->SetPosition(g->Position);
        obj->transform()->SetZ(0.0f);
        snow->CreateInit(g, Fade);
        // Runs after the position and CreateInit are set, so the kind's adjustments are applied on
        // top of them.
        AdjustSnowTile(*snow, *g);
        obj->transform()->SetParent(transform());
        g->snow = snow;
        SnowsList.push_back(snow);
    }
}

// Sets SnowScenceOpen to match the level, so the next SnowSceneSwitch sees no change and starts no
// delayed fade.
void MapBase::DirectSnow() {
    int level = Sky() ? Sky()->snowScale : 0;
    if (level <= 0) {
        SnowCloseExtra();
        SnowScenceOpen = false;
        if (auto* s = SnowScence.Get()) s->SetColor({1, 1, 1, 0});
    } else {
        SpawnSnow(0);
        SnowScenceOpen = true;
        if (auto* s = SnowScence.Get()) s->SetColor({1, 1, 1, 1});
        SnowOpenExtra();
    }
}

void MapBase::FlyGrassWind() {
    if (eng::GameObject* grass = FlyGrass.Get()) grass->SetActive(Sky() && Sky()->windScale > 0);
}

bool MapBase::GraveCandidate(const Grid* g) const {
    return g->Point.x >= GraveStoneLine && !g->HaveGraveStone() && GraveCell(g);
}

// Here GraveStoneNum is a ceiling on standing stones and is not spent: with 3, a new stone may
// rise again once fewer than 3 stand. Water and occupied cells are excluded directly, without
// asking GraveCell.
void MapBase::GraveRollCapped() {
    eng::Random& rnd = world().random();
    if (rnd.Range(0, 10) <= 7) return;
    int standing = 0;
    std::vector<Grid*> candidates;
    for (Grid* g : GridList()) {
        if (g->HaveGraveStone()) ++standing;
        if (g->Point.x >= GraveStoneLine && !g->HaveGraveStone() && !g->isWaterGrid && !g->isOccupied)
            candidates.push_back(g);
    }
    if (standing >= GraveStoneNum || candidates.empty()) return;
    rnd.PickOne(candidates)->HaveGraveStone(true);
}

void MapBase::SpawnGraves() {
    if (Role::IsClient() || GraveStoneNum <= 0) return;
    std::vector<Grid*> candidates;
    for (Grid* g : GridList())
        if (GraveCandidate(g)) candidates.push_back(g);
    eng::Random& rnd = world().random();
    int placed = 0;
    while (placed < GraveStoneNum && !candidates.empty()) {
        size_t k = static_cast<size_t>(rnd.Range(0, static_cast<int>(candidates.size())));
        candidates[k]->HaveGraveStone(true);
        // Removing the drawn cell keeps the draws distinct and ends the loop when cells run out.
        // With 5 stones wanted and 3 candidates, 3 rise and 2 remain for GraveRollSpending.
        candidates.erase(candidates.begin() + static_cast<long>(k));
        ++placed;
    }
    GraveStoneNum -= placed;
}

Grid* MapBase::LeftmostCell(int lane) const {
    MapManager* mm = MapManager::Instance();
    return mm ? mm->GetFarestGrid(Position(), true, lane) : nullptr;
}

// False tells LayMowers to stop, leaving the remaining lanes without a cleaner. OnlineID must be
// the lane, because SynMap looks cleaners up by it.
bool MapBase::LayMower(const TemplateRef& kind, Grid& cell, eng::Vec2 at, int lane) {
    eng::GameObject* obj = PoolManager::Instance().GetObj(kind);
    LawnMower* mower = obj ? obj->GetComponent<LawnMower>() : nullptr;
    if (!mower) return false;
    mower->Init(&cell, at);
    obj->transform()->SetParent(transform());
    mower->OnlineID = lane;
    eng::PruneDead(mowers);
    mowers.push_back(mower);
    return true;
}

void MapBase::SendMowerRecord(int code) {
    if (!Role::IsServer()) return;
    if (SocketServer* server = SocketServer::Instance())
        server->SendMapSyn(::SynMap{Position(), {2, code, 0, 0}});
}

void MapBase::RegisterBoardClasses(eng::World& world) {
    Fog::RegisterClass(world);
    Snow::RegisterClass(world);
    LawnMower::RegisterClass(world);
    Puddle::RegisterClass(world);
    GraveStone::RegisterClass(world);
    Crater::RegisterClass(world);
}

// Parsing is set not to throw, so a malformed file fails the is_object test and gives an empty
// sprite. The first behaviour with a GotoSprite decides the result; a size that isn't two numbers
// is ignored and the art is kept.
eng::Sprite MapBase::GotoSpriteOf(eng::World& world, const std::string& yard) {
    eng::Sprite out;
    std::ifstream in(world.templates().folder() / (yard + ".json"), std::ios::binary);
    if (!in) return out;
    const eng::TemplateJson file = eng::TemplateJson::parse(in, nullptr, false);
    if (!file.is_object() || !file.contains("behaviours") || !file["behaviours"].is_object()) return out;
    for (const auto& [kind, fields] : file["behaviours"].items()) {
        if (!fields.is_object() || !fields.contains("GotoSprite")) continue;
        const eng::TemplateJson& goto_ = fields["GotoSprite"];
        if (!goto_.is_object() || !goto_.contains("art") || !goto_["art"].is_string()) return out;
        out.path = "art/" + goto_["art"].get<std::string>() + ".svg";
        if (goto_.contains("size") && goto_["size"].is_array() && goto_["size"].size() == 2 &&
            goto_["size"][0].is_number() && goto_["size"][1].is_number())
            out.size = {goto_["size"][0].get<float>(), goto_["size"][1].get<float>()};
        return out;
    }
    return out;
}
