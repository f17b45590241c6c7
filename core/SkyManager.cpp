/*
 * Runs the battle's clock, weather, lightning and sun pickups. TimeAdd moves the clock one minute
 * per second through SetTime, which passes the new minute to the music, the level's timed actions,
 * the yards, the light and the thunder roll. Rain and snow can either fade in through a routine or
 * be set directly; both ways store the level, refresh the yards and, on the host, send a record.
 * The guarded setters ignore a guest unless synClient is true, which is how ApplyWeatherChange
 * replays the host's records. Pickups are made by the host, kept in sunList and matched between
 * machines by their online id.
 */
#include "core/SkyManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "board/GobalLight.h"
#include "board/Lightning.h"
#include "board/MapBase.h"
#include "core/AudioManager.h"
#include "core/CameraControl.h"
#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "core/PoolManager.h"
#include "core/TemplateRef.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "net/NetRecords.h"
#include "net/PvPSelector.h"
#include "net/SocketServer.h"
#include "plants/PlantBase.h"
#include "plants/Sun.h"

namespace {
// Every yard of the battle, in list order.
template <class F>
void ForEachYard(F&& f) {
    if (MapManager* mm = MapManager::Instance()) {
        auto yards = mm->mapList;  // a yard's step may change the board
        // A yard destroyed by an earlier step reads empty and is skipped; a yard added during the
        // walk is not visited.
        for (auto& ref : yards)
            if (MapBase* map = ref.Get()) f(map);
    }
}
bool InGame() {
    MapManager* mm = MapManager::Instance();
    return mm && mm->HaveMaps();
}
// Both day windows include their last minute, 1109. They differ for minutes 331 to 340, which
// GetIsDay() counts as day and GetIsDay(minute) still counts as night.
constexpr int kDayFirst = 331;       // GetIsDay()
constexpr int kLightDayFirst = 341;  // GetIsDay(minute) and the music window
constexpr int kDayLast = 1109;
// What a plant's pickup may be worth: more than nothing, at most a full purse.
bool IsPickupValue(float v) { return v > 0.0f && v <= PlayerManager::kMaxSun; }
}  // namespace

void SkyManager::Start() {
    BuildWeatherObjects();
    DayLightCycle = true;
    canLightning = true;
    SunAutoCollect = false;
    AudioManager* am = AudioManager::Instance();
    if (eng::AudioSource* loop = am ? am->wetherAudio.Get() : nullptr) loop->SetEnabled(false);
}

bool SkyManager::GetIsDay() const { return time >= kDayFirst && time <= kDayLast; }

bool SkyManager::GetIsDay(int minute) { return minute >= kLightDayFirst && minute <= kDayLast; }

// Starts at 1 by day or 3 by night, plus 1 for rain above level 6 and 2 for a shadowed cell, so
// the result lies in 1..6. A shadowed cell at night under rain level 7 gives 3 + 1 + 2 = 6.
int SkyManager::ShadowNum(bool cellIsShadow) const {
    int n = GetIsDay() ? 1 : 3;
    if (rainScale > 6) n += 1;
    if (cellIsShadow) n += 2;
    return n;
}

void SkyManager::SetTime(int v) {
    // With the cycle off the clock stands still, but the rest of the tick goes on: yards, light
    // and thunder are still called with the unchanged minute.
    if (!DayLightCycle) v = time;

    LVManager* lvm = LVManager::Instance();
    LV* lv = LV::Instance();
    if (lvm && lvm->GameIsStart() && lv) {
        // Both sides are compared before the new minute is stored, so the track changes only when
        // the step crosses between day and night.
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
    // The minute must be stored before the calls below, since they pass it on or read it from
    // here.
    time = v;

    GameHooks::Call(&GameHooks::showTime, time);

    // A stopped clock would meet the same table entry on every tick, so the level's actions run
    // only while the cycle is on.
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

    // Strikes are rolled offline or on the host alone; the host then announces each one, so that
    // all players see the same cell hit.
    if (isThunder && !Role::IsClient()) ThunderRoll();
}

// A full day of 1440 minutes takes 1440 seconds of waiting. PassTime grows on each tick even while
// DayLightCycle holds the clock. The loop has no end of its own; StartTime and ResetAll stop it.
eng::Routine SkyManager::TimeAdd() {
    co_await eng::Wait(1.0f);
    for (;;) {
        SetTime(time + 1);
        if (LVManager* lvm = LVManager::Instance()) lvm->PassTime += 1;
        co_await eng::Wait(1.0f);
    }
}

void SkyManager::StartTime() {
    // Two clock routines at once would make time run at double speed.
    StopRoutine(timeRoutine_);
    timeRoutine_ = StartRoutine(TimeAdd());
}

// The sign is dropped, not wrapped backwards: -30 gives 30, and 1500 gives 60.
int SkyManager::NormaliseMinute(int minute) {
    // |minute| mod 1440 in 64 bits: the negation of the most negative int does not overflow.
    int64_t m = minute;
    if (m < 0) m = -m;
    return static_cast<int>(m % kMinutesPerDay);
}

void SkyManager::DirectSetTime(int minute, bool synClient) {
    if (Role::IsClient() && !synClient) return;
    bool cycle = DayLightCycle;
    // SetTime would replace the minute with the old one while the cycle is off, so the cycle is
    // forced on for this call and its former value put back afterwards.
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
    // Ends the clock, the fades, the lightning block and the sky flash. A stopped routine does not
    // reach its closing lines, so the handles are cleared and the flash is hidden by hand below.
    StopAllRoutines();
    timeRoutine_ = {};
    auto suns = sunList;  // each pickup takes itself off the list
    for (auto& ref : suns)
        if (Sun* sun = ref.Get()) sun->DestroySun();
    sunList.clear();
    RainChangeCoroutine = {};
    SnowChangeCoroutine = {};
    lightningBlock_ = {};
    flash_ = {};
    if (eng::GameObject* flash = NormalLightning.Get()) flash->SetActive(false);
    if (::Lightning* bolt = lightning.Get()) bolt->gameObject()->SetActive(false);
    if (GobalLight* light = GobalLight::Instance()) light->ResetAll();
}

// --- weather -------------------------------------------------------------------------------

namespace {
// The haze's drawn thickness for a value of -0.4 (clear) .. 0.1 (rain level 10).
float HazeAlpha(float fog) { return std::clamp((fog + 0.15f) * 1.6f, 0.0f, 0.45f); }
// Level 10 gives 4 x 0.05 - 0.1 = 0.1, drawn with alpha 0.4; level 7 gives -0.05, drawn with alpha
// 0.16. Level 5 and below come out fully transparent.
float HazeTarget(int scale) { return static_cast<float>(scale - 6) * 0.05f - 0.1f; }
// The view the weather objects cover.
constexpr float kViewWidth = 20.0f;
constexpr float kViewHeight = 11.4f;

// Does nothing for a null component or when the object already has the wanted state.
void SetActive(eng::Component* c, bool on) {
    if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}

// A picture over the whole view the weather covers (the haze, the sky's flash).
eng::SpriteRenderer* ViewCover(eng::World& w, eng::Transform* sky, const char* name, const char* art,
                               int order, eng::Color color) {
    eng::GameObject* obj = w.CreateObject(name, sky);
    auto* r = obj->AddComponent<eng::SpriteRenderer>();
    // The picture is 24 by 13.68, a fifth larger than the view and pivoted at its centre, so
    // placing it on the camera's position covers the screen with a margin.
    r->SetSprite(eng::Sprite{
        std::string("art/effects/") + art + ".svg", {kViewWidth * 1.2f, kViewHeight * 1.2f}, {0.5f, 0.5f}});
    r->SetSortingLayer(eng::kLayerFront);
    r->SetSortingOrder(order);
    r->SetColor(color);
    return r;
}

// A falling-weather emitter from its template, hung under the sky (switched off; the weather
// switches it on and sets its rate). Null when the template cannot be had.
eng::ParticleSystem* WeatherParticles(const TemplateRef& look, eng::Transform* sky) {
    eng::GameObject* obj = look.Instantiate();
    if (!obj) return nullptr;
    obj->transform()->SetParent(sky, false);
    obj->SetActive(false);
    return obj->GetComponent<eng::ParticleSystem>();
}
}  // namespace

// Makes only the parts whose handles are empty, so it can be called before any weather step: the
// first call builds everything, and later calls just replace a part that has gone.
void SkyManager::BuildWeatherObjects() {
    eng::World& w = world();
    if (!RainParticle) RainParticle = WeatherParticles(TemplateRef("RainParticle"), transform());
    if (!SnowParticle) SnowParticle = WeatherParticles(TemplateRef("SnowParticle"), transform());
    if (!ScrollFog) {
        ScrollFog = ViewCover(w, transform(), "ScrollFog", "RainHaze", 880, {1, 1, 1, 0});
        ScrollFog->SetEnabled(false);
    }
    if (!NormalLightning) {
        eng::SpriteRenderer* flash =
            ViewCover(w, transform(), "NormalLightning", "SkyFlash", 890, {1, 1, 1, 0.28f});
        flash->SetReceivesLight(false);
        NormalLightning = flash->gameObject();
        flash->gameObject()->SetActive(false);
    }
    if (!lightning) lightning = ::Lightning::Create(w, transform());
}

void SkyManager::Update() {
    // The weather hangs over the view the camera shows.
    CameraControl* cam = CameraControl::Instance();
    if (!cam) return;
    // The emitters sit 8 and 7 above the camera's centre, beyond the half view height of 5.7, so
    // drops and flakes appear outside the picture and fall into it.
    eng::Vec2 at = cam->transform()->position();
    if (eng::ParticleSystem* rain = RainParticle.Get())
        rain->transform()->SetPosition({at.x + 1.0f, at.y + 8.0f});
    if (eng::ParticleSystem* snow = SnowParticle.Get()) snow->transform()->SetPosition({at.x, at.y + 7.0f});
    if (eng::SpriteRenderer* fog = ScrollFog.Get()) fog->transform()->SetPosition(at);
    if (eng::GameObject* flash = NormalLightning.Get()) flash->transform()->SetPosition(at);
}

void SkyManager::SetRainRate(int rate) {
    // The rate is kept here even without an emitter. The fade counts on this number, so it still
    // reaches its target and ends.
    rainRate_ = rate;
    if (eng::ParticleSystem* ps = RainParticle.Get()) ps->settings.emissionRate = static_cast<float>(rate);
}

void SkyManager::SetSnowRate(int rate) {
    snowRate_ = rate;
    if (eng::ParticleSystem* ps = SnowParticle.Get()) ps->settings.emissionRate = static_cast<float>(rate);
}

bool SkyManager::HazeOn() const {
    const eng::SpriteRenderer* fog = ScrollFog.Get();
    return fog && fog->enabled();
}

void SkyManager::SetFog(float value) {
    // Keeps the raw value, because the drawn alpha is clamped and a fade could not be continued
    // from it.
    fogIntensity_ = value;
    if (eng::SpriteRenderer* fog = ScrollFog.Get()) fog->SetColor({1, 1, 1, HazeAlpha(value)});
}

void SkyManager::EnableHaze(bool on) {
    if (eng::SpriteRenderer* fog = ScrollFog.Get()) fog->SetEnabled(on);
}

void SkyManager::SendWeather(int rain, int snow, bool fade) {
    // Setters may call this on any machine; only the host sends. The record carries the current
    // thunder flag, so a rain or snow change does not switch the guests' thunder.
    if (!Role::IsServer()) return;
    if (SocketServer* server = SocketServer::Instance())
        server->SendWeatherCmd(WeatherChange{rain, snow, isThunder, fade});
}

void SkyManager::RainScale(int v) {
    // The level is stored before the yards are told, so anything they read back during TimeChange,
    // such as ShadowNum, already uses it.
    rainScale = v;
    ForEachYard([this](MapBase* map) { map->TimeChange(time); });
}

void SkyManager::SnowScale(int v) {
    snowScale = v;
    ForEachYard([this](MapBase* map) { map->TimeChange(time); });
}

void SkyManager::WindScale(int v) {
    windScale = v;
    // The rain leans with the wind.
    if (eng::ParticleSystem* rain = RainParticle.Get()) {
        // Wind 0 falls straight down at -90 degrees; wind 2 gives a direction of -98, with the
        // drops turned by -8 to match.
        rain->settings.direction = -90.0f - 4.0f * static_cast<float>(v);
        rain->settings.rotationMin = rain->settings.rotationMax = -4.0f * static_cast<float>(v);
    }
    ForEachYard([](MapBase* map) { map->WindScaleReset(); });
    if (AudioManager* am = AudioManager::Instance()) am->SetWindVolume(v > 0, true);
}

void SkyManager::SetRainScale(int scale, bool synClient) {
    if ((Role::IsClient() && !synClient) || !InGame()) return;
    BuildWeatherObjects();
    // The level counts at once for the rules that read rainScale, such as the sky suns; only the
    // picture and the sound follow gradually.
    RainScale(scale);
    SetActive(RainParticle.Get(), scale != 0);
    // Two fades running together would pull the same rate towards different targets and might
    // never finish.
    StopRoutine(RainChangeCoroutine);
    RainChangeCoroutine = StartRoutine(RainChange(scale));
    if (GobalLight* light = GobalLight::Instance()) light->RainScaleChange(true);
    SendWeather(rainScale, 0, true);
}

eng::Routine SkyManager::RainChange(int scale) {
    const int target = std::clamp(scale, 0, kMaxFadeLevel) * kRainPerLevel;
    // The rate moves by exactly 1 per wait in a direction fixed here, so it meets the target
    // without overshooting.
    const int step = rainRate_ > target ? -1 : 1;
    if (scale > 6) {
        // Haze that was off starts at -0.2, where its alpha is 0, so it grows in instead of
        // popping up. For level 8 the goal is 0, reached in 20 steps of 0.01.
        if (!HazeOn()) SetFog(-0.2f);
        EnableHaze(true);
    } else {
        EnableHaze(false);
    }
    while (rainRate_ != target) {
        co_await eng::Wait(kFadeStep);
        SetRainRate(rainRate_ + step);
        AudioManager* am = AudioManager::Instance();
        // The sound is on from the rate of level 2 upwards. A rising rate passes the "off" value
        // first and the "on" value next, a falling one the other way round, so one pair of tests
        // serves both directions. Exact comparison works because the rate moves one by one.
        if (am && rainRate_ == 2 * kRainPerLevel) am->SetWeatherVolume(true, true);
        if (am && rainRate_ == 2 * kRainPerLevel - 1) am->SetWeatherVolume(false, true);
    }
    // Hundredths, so the float steps cannot overshoot by one.
    const int goal = static_cast<int>(std::lround(HazeTarget(std::clamp(scale, 0, kMaxFadeLevel)) * 100.0f));
    int f = static_cast<int>(std::lround(fogIntensity_ * 100.0f));
    if (step > 0) {
        while (f < goal) {
            co_await eng::Wait(kHazeStep);
            SetFog(static_cast<float>(++f) / 100.0f);
        }
    } else {
        while (f > goal) {
            co_await eng::Wait(kHazeStep);
            SetFog(static_cast<float>(--f) / 100.0f);
        }
    }
    // The wind changes only after rain and haze have settled. Integer division gives no wind for
    // levels 0 to 3 and wind 1 for 4 to 7.
    WindScale(std::clamp(scale, 0, kMaxFadeLevel) / 4);
    RainChangeCoroutine = {};
}

void SkyManager::DirectSetRainScale(int scale, bool synClient) {
    if (Role::IsClient() && !synClient) return;
    BuildWeatherObjects();
    // A fade still running would carry the rain away from the level set here.
    StopRoutine(RainChangeCoroutine);
    // The clamped level feeds the stored scale, the rate, the haze and the wind, so an
    // out-of-range record cannot push them beyond the limits.
    int m = std::clamp(scale, 0, kMaxWeatherLevel);
    RainScale(m);
    if (AudioManager* am = AudioManager::Instance()) am->SetWeatherVolume(scale > 0, false);
    SetRainRate(m * kRainPerLevel);
    SetActive(RainParticle.Get(), scale != 0);
    if (m > 6) {
        EnableHaze(true);
        SetFog(HazeTarget(m));
    } else {
        EnableHaze(false);
        // The value is kept current although the haze is hidden, because a later RainChange to
        // level 6 or below counts on from it.
        SetFog(std::max(kHazeClear, HazeTarget(m)));
    }
    WindScale(m / 4);
    if (GobalLight* light = GobalLight::Instance()) light->RainScaleChange(false);
    SendWeather(rainScale, 0, false);
}

void SkyManager::SetSnowScale(int scale, bool synClient) {
    if (Role::IsClient() && !synClient) return;
    BuildWeatherObjects();
    SnowScale(scale);
    SetActive(SnowParticle.Get(), scale > 1);
    StopRoutine(SnowChangeCoroutine);
    // Snow lags one level behind rain: level 1 gives rate 0 and level 3 gives 2 x kRainPerLevel.
    // The outer max keeps level 0 from asking for a negative rate.
    SnowChangeCoroutine =
        StartRoutine(SnowChange(std::max(0, kRainPerLevel * std::min(scale, kMaxFadeLevel) - kRainPerLevel)));
    SendWeather(0, snowScale, true);
}

eng::Routine SkyManager::SnowChange(int target) {
    while (snowRate_ != target) {
        co_await eng::Wait(kFadeStep);
        // The direction is worked out anew at each step, so no step size has to be carried along;
        // the rate still lands exactly on the target.
        SetSnowRate(snowRate_ + (snowRate_ > target ? -1 : 1));
        AudioManager* am = AudioManager::Instance();
        if (am && snowRate_ == 2 * kRainPerLevel) am->SetWeatherVolume(true, true);
        if (am && snowRate_ == 2 * kRainPerLevel - 1) am->SetWeatherVolume(false, true);
    }
    SnowChangeCoroutine = {};
}

void SkyManager::DirectSetSnowScale(int scale, bool synClient) {
    if (Role::IsClient() && !synClient) return;
    BuildWeatherObjects();
    StopRoutine(SnowChangeCoroutine);
    int m = std::clamp(scale, 0, kMaxWeatherLevel);
    SnowScale(m);
    SetSnowRate(std::max(0, m * kRainPerLevel - kRainPerLevel));
    SetActive(SnowParticle.Get(), scale > 0);
    // Runs after the level is stored, so the yards set up their snow from the new value. The
    // fading setter has no such step.
    ForEachYard([](MapBase* map) { map->SnowInit(); });
    SendWeather(0, snowScale, false);
}

// Passing true for synClient lets the setters act on a guest. They send nothing back from there,
// since only the host sends.
void SkyManager::ApplyWeatherChange(const WeatherChange& r) {
    if (r.isFade) {
        SetRainScale(r.RnSc, true);
        SetSnowScale(r.SnSc, true);
    } else {
        DirectSetRainScale(r.RnSc, true);
        DirectSetSnowScale(r.SnSc, true);
    }
    SetIsThunder(r.isTud);
}

void SkyManager::SetIsThunder(bool value) {
    // Weather records repeat the thunder flag, so an unchanged value stops here, before it could
    // lift a running lightning block or send another record.
    if (!InGame() || value == isThunder) return;
    isThunder = value;
    canLightning = true;
    if (GobalLight* light = GobalLight::Instance()) light->ThunderChange();
    if (Role::IsServer())
        if (SocketServer* server = SocketServer::Instance())
            server->SendWeatherCmd(WeatherChange{rainScale, 0, value, false});
}

// One yard gives 35 seconds and two give 25. From five yards on the result is below 0, and
// WaitLightning then lifts the block without waiting.
float SkyManager::LightningBlockSeconds(int yards) { return 45.0f - 10.0f * static_cast<float>(yards); }

namespace {
// The lightning-rod plant of a cell: its main plant, or the plant that one carries.
PlantBase* RodOf(const Grid* g, PlantType kind) {
    // An empty cell or a null one has no rod. The carried plant is looked at only when the main
    // plant is of another kind.
    PlantBase* main = g ? g->CurrPlantBase() : nullptr;
    if (!main) return nullptr;
    if (main->plantType() == kind) return main;
    PlantBase* carried = main->CarryPlant.Get();
    return carried && carried->plantType() == kind ? carried : nullptr;
}
}  // namespace

void SkyManager::ThunderRoll() {
    if (!canLightning) {
        // Ticks spent blocked count as well. After a strike with one yard, the 35-second block
        // brings the count far past 6, so the first roll after it strikes for certain.
        LightningTime += 1;
        return;
    }
    eng::Random& rng = world().random();
    int r = rng.Range(0, 15);
    // An unlucky roll only adds to the count; once the count reaches 6 the strike comes whatever r
    // is.
    if (r <= 13 && LightningTime < 6) {
        LightningTime += 1;
        return;
    }
    MapManager* maps = MapManager::Instance();
    Grid* cell = maps ? maps->GetRandomGrid() : nullptr;
    // Without a cell the count is left as it is, so the next tick tries again.
    if (!cell) return;
    LightningTime = 0;
    BuildWeatherObjects();
    ::Lightning* bolt = lightning.Get();
    if (!bolt) return;
    bolt->gameObject()->SetActive(true);

    // A clematis within two cells draws the strike to its own cell; else an umbrella leaf
    // within one cell takes it where it falls.
    PlantBase* rod = nullptr;
    std::vector<PlantBase*> found;
    for (Grid* g : maps->GetAroundGrid(cell, 2))
        if (PlantBase* p = RodOf(g, PlantType::Clematis)) found.push_back(p);
    if (!found.empty()) {
        rod = rng.PickOne(found);
        // Moving the cell matters beyond the bolt itself: the record for the guests below is built
        // from it too.
        if (Grid* own = rod->currGrid()) cell = own;
    } else {
        for (Grid* g : maps->GetAroundGrid(cell, 1))
            if (PlantBase* p = RodOf(g, PlantType::Umbrellaleaf)) found.push_back(p);
        if (!found.empty()) rod = rng.PickOne(found);
    }

    bolt->LightGrid(cell, rod);
    // SetIsThunder can lift the block while this routine is still waiting. Left running, the old
    // one would set canLightning at its own end and cut the new block short.
    StopRoutine(lightningBlock_);
    lightningBlock_ = StartRoutine(WaitLightning(LightningBlockSeconds(maps->MapCount())));
    if (Role::IsServer())
        if (SocketServer* server = SocketServer::Instance())
            server->SpawnLightning(LightingSpawn{cell->Position});
}

// Strikes the given cell directly: no rod is searched, and neither the roll's count nor the
// lightning block is touched.
void SkyManager::LightningThis(Grid* grid) {
    if (!grid) return;
    BuildWeatherObjects();
    ::Lightning* bolt = lightning.Get();
    if (!bolt) return;
    bolt->gameObject()->SetActive(true);
    bolt->LightGrid(grid, nullptr);
}

eng::Routine SkyManager::WaitLightning(float seconds) {
    canLightning = false;
    // Fractions of a second are dropped, and a total of 0 or less skips the loop.
    const int total = static_cast<int>(seconds);
    int lastRumble = -1000;  // the first second counts as long after the last rumble
    for (int second = 1; second <= total; ++second) {
        co_await eng::Wait(1.0f);
        eng::Random& rng = world().random();
        // Rumbles keep at least 4 seconds apart: after one at second 5, the next can come at
        // second 9.
        if (rng.Range(0, 7) == 6 && second - lastRumble > 3) {
            lastRumble = second;
            if (AudioManager* am = AudioManager::Instance()) {
                const AudioConf& clips = AudioConf::Get();
                am->PlayEFAudio(rng.Range(0, 2) == 0 ? clips.Thunder4 : clips.Thunder3, 0.0f, 0.0f, true);
            }
            NormalLightningLight();
            if (onRumble) onRumble();
        }
    }
    canLightning = true;
    lightningBlock_ = {};
}

void SkyManager::NormalLightningLight() {
    BuildWeatherObjects();
    // A second rumble restarts the flash from its beginning; otherwise the older routine would
    // switch the picture off in the middle of the new one.
    StopRoutine(flash_);
    flash_ = StartRoutine(SkyFlash());
}

// Two blinks in 2 seconds: on for 0.8, off for 0.6, on for 0.6.
eng::Routine SkyManager::SkyFlash() {
    eng::GameObject* flash = NormalLightning.Get();
    if (!flash) co_return;
    flash->SetActive(true);
    co_await eng::Wait(0.8f);
    flash->SetActive(false);
    co_await eng::Wait(0.6f);
    flash->SetActive(true);
    co_await eng::Wait(0.6f);
    flash->SetActive(false);
    flash_ = {};
}

// --- suns and moons ----------------------------------------------------------------------

int SkyManager::OnlineSunId() { return ++onlineSunId; }

bool SkyManager::NeedSummonSun() {
    LV* lv = LV::Instance();
    // Without a level the bank counts as a sun bank, so suns are wanted and moons are not. A
    // sun-and-moon bank answers yes to both questions.
    SeedBankType t = lv ? lv->CurrSeedBankType : SeedBankType::SunBank;
    return t == SeedBankType::SunBank || t == SeedBankType::SunAndMoonBank;
}

bool SkyManager::NeedSummonMoon() {
    LV* lv = LV::Instance();
    SeedBankType t = lv ? lv->CurrSeedBankType : SeedBankType::SunBank;
    return t == SeedBankType::MoonBank || t == SeedBankType::SunAndMoonBank;
}

// Hands out an active pickup hung under the sky, or null. The caller still has to add it to
// sunList, set its id and start it with one of the Init calls.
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
    // A pooled copy may still carry the id of its last use. The value 0 stands for a pickup that
    // is not shared, and GuestCollectSun refuses it.
    sun->OnlineSunId = 0;
    if (Role::IsServer()) {
        sun->OnlineSunId = OnlineSunId();
        if (SocketServer* server = SocketServer::Instance())
            server->SpawnSun(SunSpawn{sun->OnlineSunId, std::string(), SpawnPos, isSun, true, DownY});
    }
    sun->InitForSky(DownY, SpawnPos, isSun);
}

void SkyManager::CreatePlantSun(eng::Vec2 position, float SunNum, bool isSun, const std::string& Player) {
    // A worth of 0 or less, above 10000 or not a number makes no pickup.
    if (Role::IsClient() || !IsPickupValue(SunNum)) return;
    Sun* sun = NewSun();
    if (!sun) return;
    // Listing and announcing come before InitForPlant for the same reason as in CreateSkySun: the
    // guests need the spawn record before any collect record.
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
    // Afloat has two meanings: the landing height of a sky pickup, the worth of a plant's one.
    // That is why only the latter is checked as a value above.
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
        // The record holds the position as the host sees it. A player on the other team gets x = 3
        // turned into -3; spectators and the host's team keep it. Without a lobby a team member
        // counts as being on the other side.
        if (!spectator && !(lobby && lobby->IsSameTeam(PlayerManager::LocalName(), host))) pos.x = -pos.x;
    }
    sun->InitForPlant(pos, spawn.Afloat, spawn.isSun, spawn.Player);
}

void SkyManager::RemoveSun(Sun* sun) {
    // Empty handles are swept out along with the given pickup. Since this changes the list, loops
    // whose calls may end several pickups walk a copy of it.
    std::erase_if(sunList, [sun](const eng::Ref<Sun>& ref) { return !ref || ref.Get() == sun; });
}

Sun* SkyManager::GetARandomSun(MapBase* map) {
    MapManager* maps = MapManager::Instance();
    if (!map || !maps) return nullptr;
    std::vector<Sun*> candidates;
    for (auto& ref : sunList) {
        Sun* sun = ref.Get();
        // Pickups lying on another yard, on no yard or not collectable now are left out; with none
        // remaining the result is null.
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
            // Leaving at once matters: the call may take the pickup off sunList, which would break
            // the loop's iterator.
            return;
        }
    }
}

bool SkyManager::GuestCollectSun(int from, const ClickedSun& record) {
    if (!Role::IsServer() || record.FlyPos || record.OnlineSunId <= 0) return false;
    SocketServer* server = SocketServer::Instance();
    // The name comes from the connection and not from the record, so a guest can collect only for
    // itself.
    std::string guest = server && server->PlayerOf ? server->PlayerOf(from) : std::string();
    // A spectator's pointer collects nothing.
    if (guest.empty() || server->IsSpectator(guest)) return false;
    for (auto& ref : sunList) {
        Sun* sun = ref.Get();
        if (!sun || sun->OnlineSunId != record.OnlineSunId) continue;
        // A pickup that is already collected is refused, so a repeated click pays nothing more.
        if (sun->IsClicked()) return false;
        sun->CollectFor(guest);
        return true;
    }
    return false;
}

// Returns 1 for a sun, 0 for a moon and -1 for nothing. Weather exactly at the limit still lets
// them fall; snow counts only when snowStops is set.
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
        // The yard may go away during the wait, so it is held as a handle and read afresh each
        // round. The routine then idles and does not end.
        MapBase* yard = map.Get();
        if (!sky || !yard || Role::IsClient()) continue;
        int kind = sky->SkySunKind(snowStops);
        if (kind < 0) continue;
        eng::Random& rng = sky->world().random();
        float r = rng.Range(-4.4f, 2.6f);
        float x = rng.Range(-6.0f, 4.5f);
        float y = yard->Position().y;
        // For a yard centred at y = 30 the pickup appears at 37.2 and lands between 25.6 and 32.6,
        // so each yard gets its drops at its own height.
        sky->CreateSkySun({x, y + 7.2f}, y + r, kind == 1);
    }
}
