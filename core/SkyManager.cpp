#include "core/SkyManager.h"

#include <algorithm>
#include <cstdint>

#include "board/GobalLight.h"
#include "board/MapBase.h"
#include "core/AudioManager.h"
#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "core/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "net/NetRecords.h"
#include "net/PvPSelector.h"
#include "net/SocketServer.h"
#include "plants/Sun.h"

namespace {
// Every yard of the battle, in list order.
template <class F>
void ForEachYard(F&& f) {
    if (MapManager* mm = MapManager::Instance()) {
        auto yards = mm->mapList;  // a yard's step may change the board
        for (auto& ref : yards)
            if (MapBase* map = ref.Get()) f(map);
    }
}
bool InGame() {
    MapManager* mm = MapManager::Instance();
    return mm && mm->HaveMaps();
}
constexpr int kDayFirst = 331;       // GetIsDay()
constexpr int kLightDayFirst = 341;  // GetIsDay(minute) and the music window
constexpr int kDayLast = 1109;
// What a plant's pickup may be worth: more than nothing, at most a full purse.
bool IsPickupValue(float v) { return v > 0.0f && v <= PlayerManager::kMaxSun; }
}  // namespace

void SkyManager::Start() {
    DayLightCycle = true;
    canLightning = true;
    SunAutoCollect = false;
    AudioManager* am = AudioManager::Instance();
    if (eng::AudioSource* loop = am ? am->wetherAudio.Get() : nullptr) loop->SetEnabled(false);
}

bool SkyManager::GetIsDay() const { return time >= kDayFirst && time <= kDayLast; }

bool SkyManager::GetIsDay(int minute) { return minute >= kLightDayFirst && minute <= kDayLast; }

int SkyManager::ShadowNum(bool cellIsShadow) const {
    int n = GetIsDay() ? 1 : 3;
    if (rainScale > 6) n += 1;
    if (cellIsShadow) n += 2;
    return n;
}

void SkyManager::SetTime(int v) {
    if (!DayLightCycle) v = time;

    LVManager* lvm = LVManager::Instance();
    LV* lv = LV::Instance();
    if (lvm && lvm->GameIsStart() && lv) {
        bool wasDay = IsMusicDay(time);
        bool willBeDay = IsMusicDay(v);
        if (AudioManager* am = AudioManager::Instance()) {
            if (wasDay && !willBeDay)
                am->FadeBgAndPlayNew(lv->NightBgm());
            else if (!wasDay && willBeDay)
                am->FadeBgAndPlayNew(lv->DayBgm());
        }
    }

    // The day wraps at midnight; a minute below the day (only a damaged record could carry one)
    // is taken as midnight too, so the clock always reads 0..1439.
    if (v >= kMinutesPerDay || v < 0) v = 0;
    time = v;

    GameHooks::Call(&GameHooks::showTime, time);

    if (DayLightCycle && lv) {
        auto it = lv->TimeAction.find(time);
        if (it != lv->TimeAction.end() && it->second) {
            auto action = it->second;  // the hook may change the table
            action();
        }
    }

    clickedSunNum = 0;

    ForEachYard([this](MapBase* map) { map->TimeChange(time); });

    if (GobalLight* light = GobalLight::Instance()) light->TimeChange();

    if (isThunder && !Role::IsClient()) ThunderRoll();
}

eng::Routine SkyManager::TimeAdd() {
    co_await eng::Wait(1.0f);
    for (;;) {
        SetTime(time + 1);
        if (LVManager* lvm = LVManager::Instance()) lvm->PassTime += 1;
        co_await eng::Wait(1.0f);
    }
}

void SkyManager::StartTime() {
    StopRoutine(timeRoutine_);
    timeRoutine_ = StartRoutine(TimeAdd());
}

int SkyManager::NormaliseMinute(int minute) {
    // |minute| mod 1440 in 64 bits: the negation of the most negative int does not overflow.
    int64_t m = minute;
    if (m < 0) m = -m;
    return static_cast<int>(m % kMinutesPerDay);
}

void SkyManager::DirectSetTime(int minute, bool synClient) {
    if (Role::IsClient() && !synClient) return;
    bool cycle = DayLightCycle;
    DayLightCycle = true;

    int t = NormaliseMinute(minute);
    ForEachYard([t](MapBase* map) { map->TimeInitMap(t); });
    SetTime(t);
    if (GobalLight* light = GobalLight::Instance()) light->InitIntensity();

    DayLightCycle = cycle;

    if (Role::IsServer()) {
        if (SocketServer* server = SocketServer::Instance()) server->SendTimeCmd(TimeCmd{t + 10000});
    }
}

void SkyManager::ResetAll() {
    canLightning = true;
    SetIsThunder(false);
    DirectSetRainScale(0, false);
    DirectSetSnowScale(0, false);
    StopAllRoutines();
    timeRoutine_ = {};
    auto suns = sunList;  // each pickup takes itself off the list
    for (auto& ref : suns)
        if (Sun* sun = ref.Get()) sun->DestroySun();
    sunList.clear();
    RainChangeCoroutine = {};
    SnowChangeCoroutine = {};
    if (GobalLight* light = GobalLight::Instance()) light->ResetAll();
}

void SkyManager::RainScale(int v) {
    rainScale = v;
    ForEachYard([this](MapBase* map) { map->TimeChange(time); });
}

void SkyManager::SnowScale(int v) {
    snowScale = v;
    ForEachYard([this](MapBase* map) { map->TimeChange(time); });
}

void SkyManager::WindScale(int v) {
    windScale = v;
    ForEachYard([](MapBase* map) { map->WindScaleReset(); });
    if (AudioManager* am = AudioManager::Instance()) am->SetWindVolume(v > 0, true);
}

void SkyManager::DirectSetRainScale(int scale, bool synClient) {
    if (Role::IsClient() && !synClient) return;
    int m = std::clamp(scale, 0, 10);
    RainScale(m);
    if (AudioManager* am = AudioManager::Instance()) am->SetWeatherVolume(scale > 0, false);
    WindScale(m / 4);
    if (GobalLight* light = GobalLight::Instance()) light->RainScaleChange(false);
}

void SkyManager::DirectSetSnowScale(int scale, bool synClient) {
    if (Role::IsClient() && !synClient) return;
    SnowScale(std::clamp(scale, 0, 10));
    ForEachYard([](MapBase* map) { map->SnowInit(); });
}

void SkyManager::SetIsThunder(bool value) {
    if (!InGame() || value == isThunder) return;
    isThunder = value;
    canLightning = true;
    if (GobalLight* light = GobalLight::Instance()) light->ThunderChange();
}

void SkyManager::ThunderRoll() {
    // Strikes come with the lightning effect; until then the roll only counts blocked minutes.
    if (!canLightning) LightningTime += 1;
}

// --- suns and moons ----------------------------------------------------------------------

int SkyManager::OnlineSunId() { return ++onlineSunId; }

bool SkyManager::NeedSummonSun() {
    LV* lv = LV::Instance();
    SeedBankType t = lv ? lv->CurrSeedBankType : SeedBankType::SunBank;
    return t == SeedBankType::SunBank || t == SeedBankType::SunAndMoonBank;
}

bool SkyManager::NeedSummonMoon() {
    LV* lv = LV::Instance();
    SeedBankType t = lv ? lv->CurrSeedBankType : SeedBankType::SunBank;
    return t == SeedBankType::MoonBank || t == SeedBankType::SunAndMoonBank;
}

Sun* SkyManager::NewSun() {
    eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().Sun);
    Sun* sun = obj ? obj->GetComponent<Sun>() : nullptr;
    if (!sun) {
        if (obj) world().Destroy(obj);  // a template without the pickup's behaviour
        return nullptr;
    }
    obj->transform()->SetParent(transform(), true);
    return sun;
}

void SkyManager::CreateSkySun(eng::Vec2 SpawnPos, float DownY, bool isSun) {
    if (Role::IsClient()) return;
    Sun* sun = NewSun();
    if (!sun) return;
    // Listed and announced before it starts: a pickup collected the moment it appears (the
    // sky's own collection) must reach the guests after its spawn record.
    sunList.emplace_back(sun);
    sun->OnlineSunId = 0;
    if (Role::IsServer()) {
        sun->OnlineSunId = OnlineSunId();
        if (SocketServer* server = SocketServer::Instance())
            server->SpawnSun(SunSpawn{sun->OnlineSunId, std::string(), SpawnPos, isSun, true, DownY});
    }
    sun->InitForSky(DownY, SpawnPos, isSun);
}

void SkyManager::CreatePlantSun(eng::Vec2 position, float SunNum, bool isSun, const std::string& Player) {
    if (Role::IsClient() || !IsPickupValue(SunNum)) return;
    Sun* sun = NewSun();
    if (!sun) return;
    sunList.emplace_back(sun);
    sun->OnlineSunId = 0;
    if (Role::IsServer()) {
        sun->OnlineSunId = OnlineSunId();
        if (SocketServer* server = SocketServer::Instance())
            server->SpawnSun(SunSpawn{sun->OnlineSunId, Player, position, isSun, false, SunNum});
    }
    sun->InitForPlant(position, SunNum, isSun, Player);
}

void SkyManager::ClientSpawnSun(const SunSpawn& spawn) {
    // A value the pickup cannot show (a damaged record) makes nothing.
    if (!spawn.isSkySun && !IsPickupValue(spawn.Afloat)) return;
    Sun* sun = NewSun();
    if (!sun) return;
    sun->OnlineSunId = spawn.OnlineId;
    sunList.emplace_back(sun);
    if (spawn.isSkySun) {
        sun->InitForSky(spawn.Afloat, spawn.Pos, spawn.isSun);
        return;
    }
    eng::Vec2 pos = spawn.Pos;
    // A player of the other team sees the board mirrored.
    if (PlayerManager::IsPvP()) {
        PvPSelector* lobby = PvPSelector::Instance();
        GameManager* gm = GameManager::Instance();
        std::string host = gm ? gm->HostName : std::string();
        bool spectator = PlayerManager::LocalName().empty() ||
                         !(PlayerManager::LocalIsRedTeam() || PlayerManager::LocalIsBlueTeam());
        if (!spectator && !(lobby && lobby->IsSameTeam(PlayerManager::LocalName(), host))) pos.x = -pos.x;
    }
    sun->InitForPlant(pos, spawn.Afloat, spawn.isSun, spawn.Player);
}

void SkyManager::RemoveSun(Sun* sun) {
    std::erase_if(sunList, [sun](const eng::Ref<Sun>& ref) { return !ref || ref.Get() == sun; });
}

Sun* SkyManager::GetARandomSun(MapBase* map) {
    MapManager* maps = MapManager::Instance();
    if (!map || !maps) return nullptr;
    std::vector<Sun*> candidates;
    for (auto& ref : sunList) {
        Sun* sun = ref.Get();
        if (sun && sun->CanGet() && maps->GetCurrMap(sun->transform()->position()) == map)
            candidates.push_back(sun);
    }
    if (candidates.empty()) return nullptr;
    return world().random().PickOne(candidates);
}

void SkyManager::CollectAllSun() {
    if (Role::IsClient()) return;
    auto suns = sunList;  // a pickup off the shown yard leaves the list at once
    for (auto& ref : suns)
        if (Sun* sun = ref.Get()) sun->CollectSun(false);
}

void SkyManager::OnlineCollectSun(const ClickedSun& record) {
    for (auto& ref : sunList) {
        Sun* sun = ref.Get();
        if (sun && sun->OnlineSunId == record.OnlineSunId) {
            sun->OnlineSyn(record);
            return;
        }
    }
}

bool SkyManager::GuestCollectSun(int from, const ClickedSun& record) {
    if (!Role::IsServer() || record.FlyPos || record.OnlineSunId <= 0) return false;
    SocketServer* server = SocketServer::Instance();
    std::string guest = server && server->PlayerOf ? server->PlayerOf(from) : std::string();
    if (guest.empty()) return false;
    for (auto& ref : sunList) {
        Sun* sun = ref.Get();
        if (!sun || sun->OnlineSunId != record.OnlineSunId) continue;
        if (sun->IsClicked()) return false;
        sun->CollectFor(guest);
        return true;
    }
    return false;
}

int SkyManager::SkySunKind(bool snowStops) const {
    LVManager* lvm = LVManager::Instance();
    if (!lvm || !lvm->GameIsStart()) return -1;
    if (rainScale > kSkySunWeatherLimit) return -1;
    if (snowStops && snowScale > kSkySunWeatherLimit) return -1;
    if (GetIsDay()) return NeedSummonSun() ? 1 : -1;
    return NeedSummonMoon() ? 0 : -1;
}

eng::Routine SkyManager::SkySunDrop(eng::Ref<MapBase> map, bool snowStops) {
    for (;;) {
        co_await eng::Wait(kSkySunPeriod);
        SkyManager* sky = SkyManager::Instance();
        MapBase* yard = map.Get();
        if (!sky || !yard || Role::IsClient()) continue;
        int kind = sky->SkySunKind(snowStops);
        if (kind < 0) continue;
        eng::Random& rng = sky->world().random();
        float r = rng.Range(-4.4f, 2.6f);
        float x = rng.Range(-6.0f, 4.5f);
        float y = yard->Position().y;
        sky->CreateSkySun({x, y + 7.2f}, y + r, kind == 1);
    }
}
