#include "board/MapBase.h"

#include <algorithm>

#include "board/GobalLight.h"
#include "board/LawnMower.h"
#include "board/Puddle.h"
#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "core/SkyManager.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "net/SocketServer.h"

namespace {
constexpr int kLampDayFirst = 341;
constexpr int kLampDayLast = 1139;
}  // namespace

eng::Vec2 MapBase::Position() const { return transform()->position(); }

Grid* MapBase::NewGrid(Vec2Int point, eng::Vec2 position) {
    gridStore_.push_back(std::make_unique<Grid>(point, position, &world().table()));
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

bool MapBase::SpSpawnZombie(eng::Vec2& pos, int& SPCode) {
    pos = {0, 0};
    SPCode = 0;
    return false;
}

bool MapBase::GetIsDay() const {
    SkyManager* sky = SkyManager::Instance();
    int t = sky ? sky->time : 0;
    return t >= kLampDayFirst && t <= kLampDayLast;
}

void MapBase::LightOpenClose() {
    if (MapLights.empty()) return;
    GobalLight* light = GobalLight::Instance();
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

void MapBase::TimeLook(int time, eng::SpriteRenderer* snow) {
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

void MapBase::TimeInitLook(int time, eng::SpriteRenderer* snow) {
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

void MapBase::GraveRollSpending() {
    eng::Random& rnd = world().random();
    if (GraveStoneNum <= 0 || rnd.Range(0, 10) <= 7) return;
    std::vector<Grid*> candidates;
    for (Grid* g : GridList())
        if (g->Point.x >= GraveStoneLine && !g->HaveGraveStone()) candidates.push_back(g);
    if (candidates.empty()) return;
    GraveStoneNum -= 1;
    rnd.PickOne(candidates)->HaveGraveStone(true);
}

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

eng::Routine MapBase::RenewRain() {
    co_await eng::Wait(0.3f);
    for (;;) {
        CameraControl* cam = CameraControl::Instance();
        SkyManager* sky = SkyManager::Instance();
        int r = sky ? sky->rainScale : 0;
        std::vector<RainRegion> regions = RainRegions();
        if (cam && cam->CurrMap.Get() == this && r > 0 && !regions.empty()) {
            eng::Random& rnd = world().random();
            int k = rnd.Range(std::max(r, 5) - 5, r) * RainSplashFactor();
            for (int j = 0; j < k; ++j) {
                const RainRegion& at = regions.size() == 1 ? regions.front() : rnd.PickOne(regions);
                const TemplateRef& kind =
                    at.water ? GameConf::Get().Rain_circle : GameConf::Get().Rain_splash;
                eng::GameObject* drop = PoolManager::Instance().GetObj(kind);
                if (!drop) break;
                drop->transform()->SetParent(transform());
                eng::Vec2 c = Position();
                drop->transform()->SetPosition(
                    {c.x + rnd.Range(at.min.x, at.max.x), c.y + rnd.Range(at.min.y, at.max.y)});
            }
        }
        co_await eng::Wait(0.3f);
    }
}

void MapBase::NewPuddle() {
    const std::vector<Grid*>& gridList = GridList();
    MapManager* mm = MapManager::Instance();
    SkyManager* sky = SkyManager::Instance();
    int r = sky ? sky->rainScale : 0;
    if (!mm || r < 3) return;
    eng::Random& rnd = world().random();
    int n = std::max(10, 60 - 5 * r);
    if (rnd.Range(0, n) != n - 1) return;
    int count = static_cast<int>(gridList.size());
    int i = rnd.Range(0, count);
    eng::PruneDead(mm->puddles);
    if (gridList[static_cast<size_t>(i)]->isHavePuddle || mm->puddles.size() > 4) return;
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
    eng::Vec2 pos{centre.x, centre.y - 0.3f};
    std::vector<Grid*> covered;
    std::vector<eng::Vec2> centres;
    for (int k : cells) {
        covered.push_back(gridList[static_cast<size_t>(k)]);
        centres.push_back(gridList[static_cast<size_t>(k)]->Position);
    }
    int id = 0;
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
