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
#include "net/SocketServer.h"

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

int SkyManager::OnlineSunId() { return ++onlineSunId; }

void SkyManager::CreateSkySun(eng::Vec2, float, bool) {}

void SkyManager::CreatePlantSun(eng::Vec2, float, bool, const std::string&) {}
