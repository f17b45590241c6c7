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

// Description of a level shown by the start scene (an asset record).
struct LVInfo {
    int LevelId = 0;
    std::string LevelName;
    eng::Sprite LevelSprite;
    bool HaveFog = false;
    bool HaveRain = false;
    bool HaveThunder = false;
    int PassTime = 0;
    int PassNum = 0;
    std::vector<eng::Sprite> MapList;
};

// The definition of the level being played or previewed. LoadLV resets every field and runs the
// script of the level id, which fills the yards, clock, weather, sun, waves and hooks.
class LV : public eng::Behaviour {
    ENG_SINGLETON(LV)
public:
    using Action = std::function<void()>;
    // A level script: fills the definition; returns early in preview mode (OnlyInfo).
    using Script = void (LV::*)();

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

    // --- operations ------------------------------------------------------------------
    void LoadLV(int LVId, bool isEasy, bool onlyInfo);
    void ResetData();
    void LVPvP();
    void LVTest();
    eng::Sprite GetLvSprite() const;
    AudioClipRef DayBgm() const;
    AudioClipRef NightBgm() const;

    // "关卡" + world + "-" + number for ids whose number is below 1000, else empty.
    static std::string LevelName(int LVId);
    // Decimal integer with optional sign and surrounding blanks; fallback when it does not parse.
    static int ParseIntOr(const std::string& text, int fallback);
    // The script that a level id runs; null when none is built for it.
    static Script FindScript(int LVId);

protected:
private:
    void RunScript(int LVId);
    static const std::unordered_map<int, Script>& Scripts();
};
