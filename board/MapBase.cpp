#include "board/MapBase.h"

#include <algorithm>

#include "board/GobalLight.h"
#include "board/LawnMower.h"
#include "board/Puddle.h"
#include "core/MapManager.h"
#include "core/SkyManager.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"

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
