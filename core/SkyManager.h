#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"

class Sun;
class MapBase;
class Lightning;
struct Grid;
struct SunSpawn;
struct ClickedSun;

// The sky of a battle: the game clock of minutes 0..1439 with its per-minute tick, the day and
// night tests, the weather levels the tick and the light read, and every sun and moon pickup on
// the board. One per World.
//
// The clock stands from the first frame until StartTime() at the start of the fight, then moves
// one minute per second of game time (it stands while paused), and stops at ResetAll(), which
// also clears the board of pickups.
class SkyManager : public eng::Behaviour {
    ENG_SINGLETON(SkyManager)
public:
    static constexpr int kMinutesPerDay = 1440;

    // --- fields ---------------------------------------------------------------
    int onlineSunId = 0;
    // Suns collected since the last minute tick or yard switch (the pickup sound's rule).
    int clickedSunNum = 0;
    eng::RoutineHandle RainChangeCoroutine;
    eng::RoutineHandle SnowChangeCoroutine;
    // The clock moves; true from the first frame. The console's "daylightcycle" rule toggles it.
    bool DayLightCycle = false;
    bool isThunder = false;
    bool canLightning = false;
    int LightningTime = 0;
    int rainScale = 0;
    int snowScale = 0;
    int windScale = 0;
    int time = 0;  // the minute of the day, 0..1439
    bool SunAutoCollect = false;
    bool SlowSunAutoCollect = false;

    // --- the clock --------------------------------------------------------------
    int Time() const { return time; }
    // Runs the minute tick with minute v: music swap, clock display, the level's timed hook,
    // the yards, the global light and the thunder roll. With DayLightCycle off the minute stays.
    void SetTime(int v);

    // The current minute lies in 331..1109.
    bool GetIsDay() const;
    // The given minute lies in 341..1109 (the level picture and the music window).
    static bool GetIsDay(int minute);
    // The music's day window, 341..1109.
    static bool IsMusicDay(int minute) { return GetIsDay(minute); }

    // Darkness of a cell for the sun producers: 0 for no cell; else 1 by day (GetIsDay()) and 3
    // at night, +1 when the rain level is above 6, +2 on a shaded cell. G is the board cell type.
    template <class G>
    int GetShadowNum(const G* grid) const {
        return grid ? ShadowNum(grid->isShadow) : 0;
    }
    int ShadowNum(bool cellIsShadow) const;

    // Starts the clock routine TimeAdd (at the start of the fight, on every peer).
    void StartTime();
    // Jumps the clock to a minute (the level load, the console, a guest's TimeCmd).
    void DirectSetTime(int minute, bool synClient);
    // The minute a direct set lands on: |minute| mod 1440, so every int ends in 0..1439.
    static int NormaliseMinute(int minute);
    // Ends the sky of a battle; the minute stays until the next level load sets it.
    void ResetAll();

    // --- weather ------------------------------------------------------------------
    // Rain emits 30 drops a second per level; snow 30 x level - 30 flakes.
    static constexpr int kRainPerLevel = 30;
    static constexpr int kMaxWeatherLevel = 10;
    static constexpr float kFadeStep = 0.05f;   // seconds between emission steps
    static constexpr float kHazeStep = 0.1f;    // seconds between haze steps
    static constexpr float kHazeClear = -0.4f;  // the haze value of clear weather
    // The stepwise setters store any level; their emission aims at most at this level's (a
    // damaged record must not overflow the rate or keep the fade going for ever).
    static constexpr int kMaxFadeLevel = 100;

    // The rain and snow systems; each is switched on while its level is on.
    eng::Ref<eng::ParticleSystem> RainParticle;
    eng::Ref<eng::ParticleSystem> SnowParticle;
    // The haze of heavy rain: drawn while enabled, as thick as FogIntensity (-0.4 clear .. 0.1).
    eng::Ref<eng::SpriteRenderer> ScrollFog;
    // The sky flash of distant rumbles.
    eng::Ref<eng::GameObject> NormalLightning;
    // The strike object (made switched off).
    eng::Ref<::Lightning> lightning;

    // Writing a level stores it and runs every yard's TimeChange with the current minute, so
    // the yards react to weather at once (their rolls count these calls too).
    void RainScale(int v);
    void SnowScale(int v);
    // Reading gives the rain level / 4; writing stores the value, lets every yard react
    // (WindScaleReset) and switches the wind loop on or off with a fade.
    int WindScale() const { return rainScale / 4; }
    void WindScale(int v);
    // Stepwise rain: in a battle, the level is stored as given and the rain emission steps by
    // one every 0.05 s toward 30 x level, the haze easing after it; the rain sound switches on
    // as the rate reaches 60 and off as it falls to 59. The wind follows at the end.
    void SetRainScale(int scale, bool synClient);
    // Sets the rain level at once (capped at 10), its emission, haze, loop, the wind and the
    // light's weather term without a fade.
    void DirectSetRainScale(int scale, bool synClient);
    // Stepwise snow: the emission steps toward 30 x level - 30.
    void SetSnowScale(int scale, bool synClient);
    // Sets the snow level at once (capped at 10); every yard then lays or lifts its snow look.
    void DirectSetSnowScale(int scale, bool synClient);
    // A host's weather record on a guest: stepwise or direct, then thunder.
    void ApplyWeatherChange(const struct WeatherChange& record);
    bool IsThunder() const { return isThunder; }
    // In a battle and only on a change: store, allow strikes, ease the light's thunder term, and
    // on the host tell the guests.
    void SetIsThunder(bool value);
    // The thunder roll of each minute while thunder is on (host or offline): blocked minutes
    // count up; otherwise a strike with chance 1 in 15, and at the latest on the seventh minute.
    void ThunderRoll();
    // The guest's side of a host's strike on grid.
    void LightningThis(Grid* grid);
    // Seconds strikes stay blocked after one: 45 - 10 x yards (35, 25, 15).
    static float LightningBlockSeconds(int yards);
    // The sky flash: on 0.8 s, off 0.6 s, on 0.6 s, off.
    void NormalLightningLight();
    // Called each time a distant rumble plays (tests and the flash listen).
    std::function<void()> onRumble;

    // The current emission rates and the haze value.
    int RainRate() const { return rainRate_; }
    int SnowRate() const { return snowRate_; }
    float FogIntensity() const { return fogIntensity_; }
    bool HazeOn() const;
    bool RainFading() const { return IsRunning(RainChangeCoroutine); }
    bool LightningBlocked() const { return IsRunning(lightningBlock_); }

    // --- suns and moons on the board -------------------------------------------------
    // Every live pickup in creation order; a pickup leaves it when it is destroyed.
    std::vector<eng::Ref<Sun>> sunList;

    static constexpr float kSkySunPeriod = 16.0f;
    // No sky pickup falls above this rain level (nor, on the lawns, above this snow level).
    static constexpr int kSkySunWeatherLimit = 5;

    // Reading hands out the next online sun id (ids never repeat within a run).
    int OnlineSunId();
    void OnlineSunId(int v) { onlineSunId = v; }

    // A sky pickup falling from SpawnPos to the height DownY. Host or offline only; the host
    // tells the guests with a SunSpawn.
    void CreateSkySun(eng::Vec2 SpawnPos, float DownY, bool isSun);
    // A pickup worth SunNum that jumps out of a producer plant owned by Player (empty: no
    // owner) at position. Host or offline only; the host tells the guests with a SunSpawn.
    // A value outside 0 < SunNum <= 10000 makes nothing.
    void CreatePlantSun(eng::Vec2 position, float SunNum, bool isSun, const std::string& Player);
    // A guest makes the host's pickup.
    void ClientSpawnSun(const SunSpawn& spawn);
    // Takes a pickup off the list (it is being destroyed).
    void RemoveSun(Sun* sun);
    // A pickup that can still be taken lying on `map`, drawn uniformly; null when none.
    Sun* GetARandomSun(MapBase* map);
    // Host or offline: collects every listed pickup (the level's reward was taken).
    void CollectAllSun();
    // Hands a ClickedSun to the listed pickup with its id; nothing when none has it.
    void OnlineCollectSun(const ClickedSun& sun);
    // The host's answer to a guest's click, `from` being the guest's connection. Applied only
    // for a listed pickup not yet collected, by an admitted guest, and only as a collection (a
    // guest never moves a pickup to the tomb); a pickup without an owner pays that guest's
    // purse. Returns whether it was applied.
    bool GuestCollectSun(int from, const ClickedSun& sun);

    // The level's seed bank uses sun / moon (so pickups of it fly to the bank and fall from
    // the sky).
    static bool NeedSummonSun();
    static bool NeedSummonMoon();
    // One sky drop of a yard: what falls now (1 sun, 0 moon, -1 nothing). `snowStops`: the
    // lawns skip at deep snow, the roof does not.
    int SkySunKind(bool snowStops) const;
    // The sky-drop routine a lawn or the roof starts when it is built (it belongs to the yard):
    // every 16 s of game time, the first 16 s after the start, one pickup over the yard.
    static eng::Routine SkySunDrop(eng::Ref<MapBase> map, bool snowStops);

protected:
    void Start() override;

    void Update() override;

private:
    eng::Routine TimeAdd();
    eng::Routine RainChange(int scale);
    eng::Routine SnowChange(int target);
    eng::Routine WaitLightning(float seconds);
    eng::Routine SkyFlash();
    void BuildWeatherObjects();
    void SetRainRate(int rate);
    void SetSnowRate(int rate);
    void SetFog(float value);
    void EnableHaze(bool on);
    void SendWeather(int rain, int snow, bool fade);
    eng::RoutineHandle lightningBlock_;
    eng::RoutineHandle flash_;
    int rainRate_ = 0;
    int snowRate_ = 0;
    float fogIntensity_ = kHazeClear;
    // A pickup from the pool, hung under the sky; null when the template cannot be had.
    Sun* NewSun();
    eng::RoutineHandle timeRoutine_;
};
