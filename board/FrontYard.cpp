#include "board/FrontYard.h"

#include <algorithm>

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
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Light2D.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "net/SocketServer.h"

namespace {
SkyManager* Sky() { return SkyManager::Instance(); }
int Minute() { return Sky() ? Sky()->time : 0; }

void SetAlpha(eng::SpriteRenderer* r, float a) {
    if (!r) return;
    eng::Color c = r->color();
    r->SetColor({c.r, c.g, c.b, std::clamp(a, 0.0f, 1.0f)});
}
}  // namespace

void FrontYard::InitMap() {
    eng::Vec2 at = Position();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 9; ++c)
            gridList.push_back(NewGrid({c, r}, {at.x - 6.0f + kColumnStep * c, at.y + 2.5f - kLaneStep * r}));
    TimeInitMap(Minute());
    TimeChange(Minute());
    StopRoutine(rainRoutine_);
    rainRoutine_ = StartRoutine(RenewRain());
    StartRoutine(SkyManager::SkySunDrop(eng::Ref<MapBase>(this), true));
    if (eng::GameObject* grass = FlyGrass.Get()) grass->SetActive(false);
}

void FrontYard::TimeInitMap(int time) { TimeInitLook(time, SnowScence.Get()); }

void FrontYard::TimeChange(int time) {
    LightOpenClose();
    TimeLook(time, SnowScence.Get());
    TintPuddles();
    eng::Color snowColor = SnowScence ? SnowScence->color() : eng::Color{1, 1, 1, 1};
    for (auto& ref : SnowsList)
        if (Snow* s = ref.Get()) {
            s->TimeChange();
            s->ChangeColor(snowColor);
        }
    HostWeather();
}

void FrontYard::HostWeather() {
    LVManager* lvm = LVManager::Instance();
    if (Role::IsClient() || !lvm || !lvm->GameIsStart()) return;
    int snow = Sky() ? Sky()->snowScale : 0;
    bool open = snow >= 1;
    if (open != SnowScenceOpen) {
        SnowScenceOpen = open;
        StopRoutine(SnowCoroutine);
        SnowCoroutine = StartRoutine(SnowScenceSt());
    }
    GraveRollSpending();
    Evaporation();
    NewPuddle();
}

eng::Routine FrontYard::SnowScenceSt() {
    float a = SnowScence ? SnowScence->color().a : 0.0f;
    if (SnowScenceOpen) {
        int level = Sky() ? Sky()->snowScale : 0;
        co_await eng::Wait(static_cast<float>(30 - 2 * level));
        SpawnSnow(1);
        while (a < 1.0f) {
            a += 0.1f;
            co_await eng::Wait(0.05f);
            SetAlpha(SnowScence.Get(), a);
        }
    } else {
        co_await eng::Wait(30.0f);
        while (a > 0.0f) {
            a -= 0.1f;
            co_await eng::Wait(0.05f);
            SetAlpha(SnowScence.Get(), a);
        }
    }
    SnowCoroutine = {};
}

void FrontYard::SpawnSnow(int Fade) {
    if (!SnowsList.empty()) return;
    for (Grid* g : gridList) {
        eng::GameObject* obj = GameConf::Get().Snow.Instantiate();
        Snow* snow = obj ? obj->GetComponent<Snow>() : nullptr;
        if (!snow) {
            if (obj) world().DestroyImmediate(obj);
            return;
        }
        obj->transform()->SetPosition(g->Position);
        obj->transform()->SetZ(0.0f);
        snow->CreateInit(g, Fade);
        if (g->Point.y == 0) {
            if (eng::SpriteRenderer* big = snow->BigSnow.Get()) {
                if (g->Point.x == 0 || g->Point.x == 7)
                    big->transform()->SetLocalScale({1.0f, 0.94f});
                else if (g->Point.x == 8)
                    big->transform()->SetLocalScale({1.0f, 0.88f});
            }
        }
        obj->transform()->SetParent(transform());
        g->snow = snow;
        SnowsList.push_back(snow);
    }
}

void FrontYard::SnowInit() {
    int level = Sky() ? Sky()->snowScale : 0;
    if (level <= 0) {
        SnowScenceOpen = false;
        if (auto* s = SnowScence.Get()) s->SetColor({1, 1, 1, 0});
    } else {
        SpawnSnow(0);
        SnowScenceOpen = true;
        if (auto* s = SnowScence.Get()) s->SetColor({1, 1, 1, 1});
    }
}

void FrontYard::WindScaleReset() {
    if (eng::GameObject* grass = FlyGrass.Get()) grass->SetActive(Sky() && Sky()->windScale > 0);
}

void FrontYard::SpawnMower() {
    if (Role::IsClient()) return;
    SpMower();
    if (Role::IsServer())
        if (SocketServer* server = SocketServer::Instance())
            server->SendMapSyn(::SynMap{Position(), {2, 0, 0, 0}});
}

void FrontYard::OwnerSynMap(const ::SynMap& Syn) {
    if (Syn.SynCode[0] == 2) SpMower();
}

void FrontYard::SpMower() {
    MapManager* mm = MapManager::Instance();
    if (!mm) return;
    for (int lane = 0; lane < MapGridNum().y; ++lane) {
        Grid* cell = mm->GetFarestGrid(Position(), true, lane);
        if (!cell) continue;
        eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().LawnMover);
        LawnMower* mower = obj ? obj->GetComponent<LawnMower>() : nullptr;
        if (!mower) return;
        mower->Init(cell, {cell->Position.x - 1.2f, cell->Position.y - 0.2f});
        obj->transform()->SetParent(transform());
        mower->OnlineID = lane;
        mowers.push_back(mower);
    }
}

std::vector<eng::Vec2> FrontYard::GetShowZombiePos(int PosNum) {
    eng::Random& rnd = world().random();
    eng::Vec2 at = Position();
    std::vector<eng::Vec2> out;
    for (int i = 0; i < PosNum; ++i) {
        float y = rnd.Range(-5.0f, 3.2f);
        float x = rnd.Range(8.5f, 9.4f + (y - 3.2f) / -2.56f);
        out.push_back({at.x + x, at.y + y});
    }
    std::stable_sort(out.begin(), out.end(), [](eng::Vec2 a, eng::Vec2 b) { return a.y > b.y; });
    return out;
}

void FrontYard::SpawnAllGraveStone() {
    if (Role::IsClient() || GraveStoneNum <= 0) return;
    std::vector<Grid*> candidates;
    for (Grid* g : gridList)
        if (g->Point.x >= GraveStoneLine && !g->HaveGraveStone()) candidates.push_back(g);
    eng::Random& rnd = world().random();
    int placed = 0;
    while (placed < GraveStoneNum && !candidates.empty()) {
        size_t k = static_cast<size_t>(rnd.Range(0, static_cast<int>(candidates.size())));
        candidates[k]->HaveGraveStone(true);
        candidates.erase(candidates.begin() + static_cast<long>(k));
        ++placed;
    }
    GraveStoneNum -= placed;
}

void FrontYard::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<FrontYard>("FrontYard")
        .Field("Day", &FrontYard::Day)
        .Field("Sunset", &FrontYard::Sunset)
        .Field("Night", &FrontYard::Night)
        .Field("GotoSprite", &FrontYard::GotoSprite)
        .Field("ChangeSprite", &FrontYard::ChangeSprite)
        .Field("MapLights", &FrontYard::MapLights)
        .Field("GraveStoneNum", &FrontYard::GraveStoneNum)
        .Field("GraveStoneLine", &FrontYard::GraveStoneLine)
        .Field("SnowScence", &FrontYard::SnowScence)
        .Field("FlyGrass", &FrontYard::FlyGrass);
    Snow::RegisterClass(world);
    LawnMower::RegisterClass(world);
    Puddle::RegisterClass(world);
}
