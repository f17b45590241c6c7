#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/AudioConf.h"
#include "core/GameTypes.h"
#include "core/SaveRecords.h"
#include "core/TemplateRef.h"
#include "engine/base/Vec2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// Special rules of a level, read by the zombies.
enum class LVSpState : int { InvisibleZombie = 0, SmallZombie = 1, QuickZombie = 2, PlantLikeColumn = 3 };

// Description of a level shown by the level selector: its preview and its progress.
struct LVInfo {
    int LevelId = 0;
    std::string LevelName;
    eng::Sprite LevelSprite;  // the world's day or night picture by the start minute
    bool HaveFog = false;
    bool HaveRain = false;
    bool HaveThunder = false;
    bool HaveSnow = false;
    std::string WeatherWords;  // " 有雨", " 大雾", " 有雷", " 有雪" joined, or " 晴朗"
    int PassTime = 0;          // best time and pass count of the shown difficulty
    int PassNum = 0;
    std::vector<TemplateRef> MapList;  // the level's yards in yard order
};

// The three texts of the award screen that a level's reward opens.
struct AwardTexts {
    std::string title;
    std::string itemName;
    std::string content;
};

// The definition of the level being played or previewed. LoadLV resets every field and runs the
// script of the level id, which fills the yards, clock, weather, sun, waves and hooks.
//
// A script has two parts. The preview part sets StartTime, LoadMapPrefabs and the weather flags
// (and may set BootyPlant); a script returns after it when OnlyInfo is set, so a preview sees only
// that part and the reset's values. The battle part then writes the award texts (LoadText), the
// music, the reward's sprite and hooks, and the values and hooks of the chosen difficulty.
class LV : public eng::Behaviour {
    ENG_SINGLETON(LV)
public:
    using Action = std::function<void()>;
    // A level script: fills the definition from IsEasy and OnlyInfo and reads nothing else.
    using Script = void (*)(LV&);
    // The weight of a zombie kind, as the wave spending counts it.
    using WeightOf = std::function<int(ZombieType)>;

    // --- the definition (values after ResetData) ----------------------------------
    LVType CurrLVType = LVType::Normal;
    std::vector<LVSpState> SpStates;
    SeedBankType CurrSeedBankType = SeedBankType::SunBank;
    int LvNormalSunNum = 50;  // starting sun and moon of every purse
    int CardNum = -1;         // fixed card slots, -1 for the profile's own
    bool SeedBankRat = true;  // zombies placed from the seed bank turn to the player's side
    int CurrLvId = 0;         // world x 10000 + number; 1 for player-versus-player
    std::string LvName = "关卡???";
    bool HaveFog = false;
    bool HaveRain = false;
    bool HaveThunder = false;
    bool HaveSnow = false;
    int StartTime = 480;  // start minute of the game clock
    eng::Sprite BootySprite;
    PlantType BootyPlant = PlantType::Nope;
    Action BootyEvent;       // whenever the reward is collected
    Action FirstBootyEvent;  // when the reward is collected on a first pass
    AudioClipRef dayBgm;
    AudioClipRef nightBgm;
    // The first wave comes after a random delay between x and y seconds. Not reset: every level
    // script sets it.
    eng::Vec2 SetupTime{10.0f, 12.0f};
    std::vector<TemplateRef> LoadMapPrefabs;  // the yards, in yard-index order
    std::vector<std::vector<int>> Weights;    // per yard, per wave: the weight budget
    std::vector<int> BigWaveNum;              // 0-based, ascending; the last is the final wave
    std::vector<ZombieType> GraveZombie;
    int WaterZombieNum = 0;
    std::vector<ZombieType> WaterZombie;
    std::vector<ZombieType> BigWaveFixedZombie;
    std::vector<std::vector<ZombieType>> ZombieTypes;  // per yard: the wave pool
    Action StartAction;                                // when the battle becomes Fighting
    Action MapOverAction;                              // right after the yards are built at load
    Action BigWaveAction;                              // at each big wave after the fixed zombies entered
    std::vector<int> WeightForAction;
    std::vector<Action> WeightAction;
    std::map<int, Action> TimeAction;  // minute of the game clock -> hook
    bool IsEasy = true;
    bool OnlyInfo = false;
    std::optional<LvSave> CurrLvInfo;  // a copy of the level's progress record, if any
    // The award texts the script wrote last (the reset's "你获得了一个新的道具!", "???", "???").
    AwardTexts Award;

    // --- operations ------------------------------------------------------------------
    void LoadLV(int LVId, bool isEasy, bool onlyInfo);
    void ResetData();
    void LVPvP();
    void LVTest();
    eng::Sprite GetLvSprite() const;
    AudioClipRef DayBgm() const;
    AudioClipRef NightBgm() const;
    // Writes the award screen's texts (and keeps them in Award).
    void LoadText(const std::string& title, const std::string& itemName, const std::string& content);
    // A preview load of a level for the level selector: name, picture, weather words, yards and
    // the progress of the difficulty. Leaves the definition as a preview load does.
    LVInfo PreviewInfo(int LVId, bool isEasy);

    // --- reading the waves -----------------------------------------------------------------
    // The number of waves: the length of yard 0's weight list.
    int WaveCount() const;
    // Wave w is one of BigWaveNum.
    bool IsBigWave(int w) const;
    // The budget of wave w summed over the yards (0 outside the waves).
    int WaveWeight(int w) const;
    // The wave meter's length: the budgets of every wave that is not big, over all yards.
    int OrdinaryWeightTotal() const;
    // The longest wait for the next wave after a wave of total budget W: max(55, min(80, W + W/2)).
    static int MaxWaveWait(int W);
    // What in the waves breaks the rules the battle's reading relies on (one line per fault, empty
    // when the data hold): a weight list and a pool per yard, no weight list shorter than yard 0's,
    // BigWaveNum ascending and ending at the last wave, every pool holding a kind of weight 1 and
    // only kinds of positive weight. Without weightOf the weights are not checked.
    std::vector<std::string> CheckData(const WeightOf& weightOf = nullptr) const;
    // Whether every budget from 0 to `budget` can be spent exactly from `pool` by the draw-again
    // rule (any kind no heavier than what is left): true when the pool holds a kind of weight 1
    // and no kind of weight 0 or less.
    static bool PoolCanSpend(const std::vector<ZombieType>& pool, const WeightOf& weightOf);

    // --- helpers for scripts ------------------------------------------------------------------
    // n adjacent entries of one kind in a pool ("NormalZombie x2").
    static std::vector<ZombieType> Times(ZombieType kind, int n);
    // Joins pool parts in order: Pool({Times(NormalZombie, 2), {ConeZombie}}).
    static std::vector<ZombieType> Pool(std::initializer_list<std::vector<ZombieType>> parts);
    // Adds a minute hook; a minute already holding one keeps its first (one hook per minute).
    void AtMinute(int minute, Action hook);

    // The hook phrases: each returns a parameterless hook that finds what it acts on when it runs
    // and does nothing when that is missing.
    struct Hook {
        // "rain set to n at once" / "rain changes to n (fading)".
        static Action RainAtOnce(int n);
        static Action RainFades(int n);
        // "snow set to n at once" / "snow changes to n (fading)".
        static Action SnowAtOnce(int n);
        static Action SnowFades(int n);
        // "thunder on".
        static Action ThunderOn();
        // "n more gravestones on yard k from column c, placed now".
        static Action MoreGraveStones(int yard, int n, int column);
        // "n more gravestones on yard k, placed now": the yard's first gravestone column stays.
        static Action MoreGraveStones(int yard, int n);
        // "gravestone budget of yard k set to n from column c".
        static Action GraveStoneBudget(int yard, int n, int column);
        // "gravestone budget of yard k set to n from column c, placed now": what was left of the
        // budget is dropped, then the new one is placed at once.
        static Action GraveStoneBudgetPlaced(int yard, int n, int column);
        // "portals: count of shape s".
        static Action Portals(int count, int shape);
        // "fog of c columns built on yard k": waits off the yard until it slides in.
        static Action FogBuilt(int yard, int columns);
        // "fog of yard k slides in" / "fog of yard k lifts" (for good); a yard without fog built
        // ignores both.
        static Action FogSlidesIn(int yard);
        static Action FogLifts(int yard);
        // "n money added".
        static Action AddMoney(int n);
        // "the coin bank shows": the money counter, hidden again a few seconds later.
        static Action ShowCoinbank();
        // The profile's shovel is unlocked.
        static Action UnlockShovel();
        // The profile has at least n seed slots.
        static Action SeedSlotsAtLeast(int n);
        // The start scene shows the almanac.
        static Action UnlockAlmanac();
        // The store is open at least at stage n (1: the store, 2: its further pages).
        static Action StoreAtLeast(int n);
        // The adventure map lets the player into the swamp world.
        static Action OpenSwamp();
        // Several phrases joined in order (a level block's "a; b; c").
        static Action Then(std::vector<Action> steps);
    };

    // "关卡" + world + "-" + number for ids whose number is below 1000, else empty.
    static std::string LevelName(int LVId);
    // The level selector's weather line for the flags: " 有雨", " 大雾", " 有雷", " 有雪" in that
    // order, or " 晴朗" when none is set.
    static std::string WeatherWords(bool rain, bool fog, bool thunder, bool snow);
    // Decimal integer with optional sign and surrounding blanks; fallback when it does not parse.
    static int ParseIntOr(const std::string& text, int fallback);
    // The script that a level id runs; null when none is built for it.
    static Script FindScript(int LVId);
    // Adds a level's script to the table (at static initialisation, see LAWN_REGISTER_LEVEL);
    // false when the id already has one, which keeps the first.
    static bool RegisterScript(int LVId, Script script);
    // Puts `script` under the id in place of the one there (none: the id has no script), and
    // returns the one it replaced. For tests that play a level of their own under a game id.
    static Script ReplaceScript(int LVId, Script script);
    // Holds a replaced script for its lifetime and puts the game's back at the end.
    struct ScriptSwap {
        int id;
        Script was;
        ScriptSwap(int LVId, Script script) : id(LVId), was(ReplaceScript(LVId, script)) {}
        ~ScriptSwap() { ReplaceScript(id, was); }
        ScriptSwap(const ScriptSwap&) = delete;
        ScriptSwap& operator=(const ScriptSwap&) = delete;
    };

private:
    void RunScript(int LVId);
    static std::map<int, Script>& Scripts();
};

// Registers a level script, a function `void Name(LV&)`, under its level id from its own file.
#define LAWN_REGISTER_LEVEL(Id, Fn)                                                       \
    namespace {                                                                           \
    [[maybe_unused]] const bool lawnLevelRegistered_##Id = ::LV::RegisterScript(Id, &Fn); \
    }
