/*
 * Turns a level id into a full level definition: yards, clock, weather, sun, waves, reward and
 * hooks. LoadLV resets the fields, lets the id's script or one of the two built-in definitions
 * fill them, and then, unless it is a preview, sets the clock, builds the yards and runs
 * MapOverAction. PreviewInfo takes the same path but stops after the definition and copies it into
 * an LVInfo. The wave readers and CheckData work on the weight lists the script left. The Hook
 * functions return closures that keep just their numbers and look up the sky, yards or profile
 * when they run, because scripts fill the definition before the yards exist.
 */
#include "core/LV.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "board/Fog.h"
#include "board/MapBase.h"
#include "core/GameConf.h"
#include "core/GameConfig.h"
#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/MapManager.h"
#include "core/NormalSprite.h"
#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "engine/base/Log.h"
#include "net/PvPSelector.h"

namespace {
// Takes a pointer to member so that callers name a sprite without touching the singleton; a scene
// without a NormalSprite yields an empty sprite.
eng::Sprite SharedSprite(eng::Sprite NormalSprite::*field) {
    NormalSprite* ns = NormalSprite::Instance();
    return ns ? ns->*field : eng::Sprite{};
}
}  // namespace

// 20013 splits into world 2 and number 13 and gives "关卡2-13"; 11000 has number 1000 and gives an
// empty string.
std::string LV::LevelName(int LVId) {
    int number = LVId % 10000;
    if (number >= 1000) return {};
    return "关卡" + std::to_string(LVId / 10000) + "-" + std::to_string(number);
}

int LV::ParseIntOr(const std::string& text, int fallback) {
    // b and e bound the unread text as a half-open range. The cast to unsigned char matters, since
    // isspace is undefined for negative char values such as the bytes of UTF-8 text.
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b < e && text[b] == '+') ++b;  // from_chars takes a minus sign but no plus
    if (b == e) return fallback;
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + b, text.data() + e, value, 10);
    // The whole trimmed text must be a number: " +12 " gives 12, while "12a" stops early and
    // "99999999999" overflows int, so both give the fallback.
    if (ec != std::errc() || ptr != text.data() + e) return fallback;
    return value;
}

LV::Script LV::FindScript(int LVId) {
    const auto& table = Scripts();
    auto it = table.find(LVId);
    return it == table.end() ? nullptr : it->second;
}

// The requested id stays in CurrLvId even when level 1-1's script stands in. With neither script
// registered, the values from ResetData remain.
void LV::RunScript(int LVId) {
    if (Script script = FindScript(LVId)) {
        script(*this);
        return;
    }
    // An id without a script of its own plays level 1-1 under its own name.
    Script first = FindScript(10001);
    eng::Log::Warning("no level script for level " + std::to_string(LVId) +
                      (first ? "; it plays level 1-1" : "; the level keeps its defaults"));
    if (first) first(*this);
}

// Must run before a script, which sets just what differs from these values. Anything a script
// leaves alone would otherwise carry over from the level loaded before.
void LV::ResetData() {
    CurrLVType = LVType::Normal;
    SpStates.clear();
    CurrSeedBankType = SeedBankType::SunBank;
    LvNormalSunNum = 50;
    CardNum = -1;
    SeedBankRat = true;
    LvName = "关卡???";
    HaveFog = HaveRain = HaveThunder = HaveSnow = false;
    StartTime = 480;
    BootySprite = SharedSprite(&NormalSprite::MoneyBag);
    BootyPlant = PlantType::Nope;
    BootyEvent = nullptr;
    FirstBootyEvent = nullptr;
    dayBgm = {};
    nightBgm = {};
    LoadMapPrefabs.clear();
    Weights.clear();
    BigWaveNum.clear();
    GraveZombie = {ZombieType::NormalZombie, ZombieType::ConeZombie, ZombieType::BucketZombie};
    WaterZombieNum = 0;
    WaterZombie.clear();
    // Reads IsEasy, so LoadLV has to store the difficulty before it calls this method.
    if (IsEasy) {
        BigWaveFixedZombie = {ZombieType::FlagZombie, ZombieType::NormalZombie, ZombieType::NormalZombie,
                              ZombieType::NormalZombie, ZombieType::NormalZombie};
    } else {
        BigWaveFixedZombie = {ZombieType::FlagBucketZombie, ZombieType::NormalZombie,
                              ZombieType::NormalZombie, ZombieType::NormalZombie, ZombieType::BucketZombie};
    }
    ZombieTypes.clear();
    StartAction = nullptr;
    MapOverAction = nullptr;
    BigWaveAction = nullptr;
    WeightForAction.clear();
    WeightAction.clear();
    TimeAction.clear();
    // Goes through LoadText, so the awardText hook is called with these defaults as well, on a
    // preview load too.
    LoadText("你获得了一个新的道具!", "???", "???");
}

void LV::LoadLV(int LVId, bool isEasy, bool onlyInfo) {
    MapManager* maps = MapManager::Instance();
    // Once yards exist the definition belongs to the battle in progress, so both full and preview
    // loads leave it untouched.
    if (maps && maps->HaveMaps()) {  // LVManager.InGame: yards exist
        eng::Log::Debug(std::string("错误加载地图") + (onlyInfo ? "True" : "False"));
        return;
    }

    // Cleared before the lookup, so a level without a record does not show the progress of the
    // level loaded before it.
    CurrLvInfo.reset();
    if (LVId > 10000) {
        if (GameManager* gm = GameManager::Instance()) {
            // Copies the record, so later changes to the profile do not show in CurrLvInfo until
            // the next load.
            if (LvSave* save = gm->GetLvSave(LVId)) CurrLvInfo = *save;
        }
    }

    OnlyInfo = onlyInfo;
    CurrLvId = LVId;
    IsEasy = isEasy;
    ResetData();

    // The name is set before the script runs so that a script can still replace it, as LVTest
    // does. An id with number 1000 or more keeps the reset's name.
    if (LVId % 10000 < 1000) LvName = LevelName(LVId);

    // 10001 is left out of this range because it has its own branch below for the debug setting.
    // An id outside both ranges, such as 10052, runs level 1-1's script directly, without
    // RunScript's warning, and is still named "关卡1-52".
    bool worldOne = LVId >= 10002 && LVId <= 10051;
    bool swamp = LVId >= 20001 && LVId <= 20020;
    if (LVId == 1)
        LVPvP();
    else if (LVId == 10001) {
        // The debug setting comes with the game's configuration.
        if (GameConfig::Get().IsDebug)
            LVTest();
        else
            RunScript(10001);
    } else if (worldOne || swamp)
        RunScript(LVId);
    else
        RunScript(10001);

    // A preview ends here, before the clock or the yards are touched.
    if (OnlyInfo) return;

    if (SkyManager* sky = SkyManager::Instance()) sky->DirectSetTime(StartTime, false);
    if (maps)
        maps->CreateMap(LoadMapPrefabs);
    else
        eng::Log::Warning("no yard registry in the scene: the level's yards are not built");
    // Has to follow CreateMap, since hooks such as MoreGraveStones look their yard up in the
    // registry and do nothing when it is not there.
    if (MapOverAction) MapOverAction();
}

// Defines player-versus-player from the lobby's choices. The seed bank and the yard are set before
// the preview return; the lobby's time and sun apply to a battle only.
void LV::LVPvP() {
    CurrLVType = LVType::PvP;
    PvPSelector* lobby = PvPSelector::Instance();
    CurrSeedBankType = lobby ? lobby->GetSeedBankType() : SeedBankType::SunBank;
    LoadMapPrefabs = {GameConf::Get().PvPYard};
    if (OnlyInfo) return;
    // Without a lobby the text is empty, and ParseIntOr returns the same 480 and 50 that the reset
    // set.
    StartTime = ParseIntOr(lobby ? lobby->StartTime : std::string(), 480);
    LvNormalSunNum = ParseIntOr(lobby ? lobby->StartSunNum : std::string(), 50);
}

void LV::LVTest() {
    // This is the value a preview leaves; the battle part below raises it to 600.
    LvNormalSunNum = 100;
    CardNum = 15;
    LvName = "关卡?-?";
    SeedBankRat = false;
    StartTime = 480;
    CurrSeedBankType = SeedBankType::SunAndMoonBank;
    LoadMapPrefabs = {GameConf::Get().FrontYard};
    if (OnlyInfo) return;

    WaterZombieNum = 4;
    WaterZombie = {ZombieType::SwampNormal, ZombieType::SwampBucket, ZombieType::StoolZombie};
    BigWaveFixedZombie = {ZombieType::FlagSwampZombie, ZombieType::SwampNormal, ZombieType::SwampNormal,
                          ZombieType::SwampNormal, ZombieType::SwampNormal};
    dayBgm = AudioConf::Get().SwampDay;
    nightBgm = AudioConf::Get().SwampNight;
    BootySprite = SharedSprite(&NormalSprite::MoneyBag);
    LoadText("你获得了一些钱!", "金币袋", "袋中的钱币已存入你的手中");
    FirstBootyEvent = [] {
        if (PlayerManager* pm = PlayerManager::Instance()) pm->Money(pm->Money() + 500);
    };

    LvNormalSunNum = 600;
    // One yard, so one list, here with eleven waves numbered 0 to 10. With waves 6 and 10 big,
    // OrdinaryWeightTotal is 1+2+2+6+8+12+16+20+24 = 91.
    Weights = {{1, 2, 2, 6, 8, 12, 28, 16, 20, 24, 45}};
    SetupTime = {2.0f, 4.0f};
    ZombieTypes = {{ZombieType::SwampNormal, ZombieType::SwampBucket, ZombieType::SwampDoor,
                    ZombieType::StoolZombie, ZombieType::Ghost, ZombieType::Crocodile,
                    ZombieType::SwampGargantuar, ZombieType::SwampGargantuarBlueEye}};
    // The last entry must be the index of the last wave, 10 here, or CheckData reports it.
    BigWaveNum = {6, 10};

    MapOverAction = [] {
        if (SkyManager* sky = SkyManager::Instance()) sky->DirectSetRainScale(4, false);
    };
    TimeAction[485] = [] {};
    StartAction = [] {};
}

// Chooses day or night by the level's start minute rather than the running clock, so a preview
// gets the right picture without moving the sky.
eng::Sprite LV::GetLvSprite() const {
    bool day = SkyManager::GetIsDay(StartTime);
    if (CurrLvId >= 10000 && CurrLvId <= 19999)
        return SharedSprite(day ? &NormalSprite::YardDay : &NormalSprite::YardNight);
    if (CurrLvId >= 20000 && CurrLvId <= 29999)
        return SharedSprite(day ? &NormalSprite::SwampDay : &NormalSprite::SwampNight);
    // Ids outside the two worlds, player-versus-player among them, show the day yard whatever
    // their start time.
    return SharedSprite(&NormalSprite::YardDay);
}

// An empty clip, which is what the reset leaves, means the lawn's tune; a script sets dayBgm only
// to differ from it.
AudioClipRef LV::DayBgm() const { return dayBgm ? dayBgm : AudioConf::Get().LawnDayTune; }

AudioClipRef LV::NightBgm() const { return nightBgm ? nightBgm : AudioConf::Get().LawnNightTune; }

void LV::LoadText(const std::string& title, const std::string& itemName, const std::string& content) {
    Award = {title, itemName, content};
    GameHooks::Call(&GameHooks::awardText, title, itemName, content);
}

// Each word brings its own leading space, so rain with thunder gives " 有雨 有雷".
std::string LV::WeatherWords(bool rain, bool fog, bool thunder, bool snow) {
    std::string words;
    if (rain) words += " 有雨";
    if (fog) words += " 大雾";
    if (thunder) words += " 有雷";
    if (snow) words += " 有雪";
    return words.empty() ? " 晴朗" : words;
}

// Replaces the current definition, so a battle needs its own full LoadLV afterwards.
LVInfo LV::PreviewInfo(int LVId, bool isEasy) {
    LoadLV(LVId, isEasy, true);
    LVInfo info;
    info.LevelId = LVId;
    info.LevelName = LvName;
    info.LevelSprite = GetLvSprite();
    info.HaveFog = HaveFog;
    info.HaveRain = HaveRain;
    info.HaveThunder = HaveThunder;
    info.HaveSnow = HaveSnow;
    info.WeatherWords = WeatherWords(HaveRain, HaveFog, HaveThunder, HaveSnow);
    // A level without a progress record keeps the zero time and pass count of a new LVInfo.
    if (CurrLvInfo) {
        info.PassTime = isEasy ? CurrLvInfo->PassTime : CurrLvInfo->HardPTime;
        info.PassNum = isEasy ? CurrLvInfo->PassNum : CurrLvInfo->HardPNum;
    }
    info.MapList = LoadMapPrefabs;
    return info;
}

// --- reading the waves ---------------------------------------------------------------------

int LV::WaveCount() const { return Weights.empty() ? 0 : static_cast<int>(Weights[0].size()); }

bool LV::IsBigWave(int w) const {
    return std::find(BigWaveNum.begin(), BigWaveNum.end(), w) != BigWaveNum.end();
}

// Yards whose list ends before wave w add nothing. With lists {1, 2, 2} and {3, 1}, wave 1 totals
// 3 and wave 2 totals 2.
int LV::WaveWeight(int w) const {
    if (w < 0 || w >= WaveCount()) return 0;
    int total = 0;
    for (const auto& yard : Weights)
        if (w < static_cast<int>(yard.size())) total += yard[w];
    return total;
}

int LV::OrdinaryWeightTotal() const {
    int total = 0;
    for (int w = 0; w < WaveCount(); ++w)
        if (!IsBigWave(w)) total += WaveWeight(w);
    return total;
}

// The half is integer division: W = 20 gives 30, raised to 55; W = 41 gives 61; W = 60 gives 90,
// cut to 80.
int LV::MaxWaveWait(int W) { return std::max(55, std::min(80, W + W / 2)); }

// A kind of weight 1 fits any remainder, so a budget can be spent down to exactly 0, while a kind
// of weight 0 could be drawn forever without reducing it. An empty pool returns false.
bool LV::PoolCanSpend(const std::vector<ZombieType>& pool, const WeightOf& weightOf) {
    bool hasOne = false;
    for (ZombieType kind : pool) {
        int weight = weightOf(kind);
        if (weight <= 0) return false;
        if (weight == 1) hasOne = true;
    }
    return hasOne;
}

// Only reports: it collects every fault instead of stopping at the first and changes nothing in
// the definition. The yard list is the measure for the other two lists.
std::vector<std::string> LV::CheckData(const WeightOf& weightOf) const {
    std::vector<std::string> faults;
    const size_t yards = LoadMapPrefabs.size();
    if (Weights.size() != yards)
        faults.push_back(std::to_string(Weights.size()) + " weight lists for " + std::to_string(yards) +
                         " yards");
    if (ZombieTypes.size() != yards)
        faults.push_back(std::to_string(ZombieTypes.size()) + " zombie pools for " + std::to_string(yards) +
                         " yards");
    const int waves = WaveCount();
    // Starts at yard 1 because yard 0's list defines the wave count. Longer lists pass, as their
    // extra waves are not read.
    for (size_t y = 1; y < Weights.size(); ++y)
        if (static_cast<int>(Weights[y].size()) < waves)
            faults.push_back("yard " + std::to_string(y) + " has fewer waves than yard 0");
    for (size_t y = 0; y < Weights.size(); ++y)
        for (int weight : Weights[y])
            if (weight < 0) faults.push_back("yard " + std::to_string(y) + " has a negative budget");
    if (BigWaveNum.empty()) {
        if (waves > 0) faults.push_back("no big wave");
    } else {
        // is_sorted accepts equal neighbours, so {3, 6, 6} passes it and is caught by
        // adjacent_find.
        if (!std::is_sorted(BigWaveNum.begin(), BigWaveNum.end()) ||
            std::adjacent_find(BigWaveNum.begin(), BigWaveNum.end()) != BigWaveNum.end())
            faults.push_back("big waves not strictly ascending");
        if (BigWaveNum.front() < 0) faults.push_back("big wave before the first wave");
        if (BigWaveNum.back() != waves - 1)
            faults.push_back("last big wave " + std::to_string(BigWaveNum.back()) + " is not the last wave " +
                             std::to_string(waves - 1));
    }
    // Calling an empty std::function throws, so the pools are checked only when a weight function
    // was given.
    if (weightOf) {
        for (size_t y = 0; y < ZombieTypes.size(); ++y) {
            bool spends = false;
            // The lists may disagree in length, which is reported above but does not stop the
            // check, so both the yard and the wave index are bounded here. A yard with no positive
            // budget may have any pool, even an empty one.
            if (y < Weights.size())
                for (int w = 0; w < waves && w < static_cast<int>(Weights[y].size()); ++w)
                    spends |= Weights[y][w] > 0;
            if (spends && !PoolCanSpend(ZombieTypes[y], weightOf))
                faults.push_back(
                    "pool of yard " + std::to_string(y) +
                    " cannot spend every budget (needs a kind of weight 1 and no kind of weight 0 or less)");
        }
    }
    return faults;
}

// --- helpers for scripts ---------------------------------------------------------------------

std::vector<ZombieType> LV::Times(ZombieType kind, int n) {
    // A negative n would turn into a huge size when converted, so it is raised to 0 and gives an
    // empty list.
    return std::vector<ZombieType>(std::max(n, 0), kind);
}

// Repeated kinds are kept, so the entries that Times adds all reach the pool.
std::vector<ZombieType> LV::Pool(std::initializer_list<std::vector<ZombieType>> parts) {
    std::vector<ZombieType> pool;
    for (const auto& part : parts) pool.insert(pool.end(), part.begin(), part.end());
    return pool;
}

void LV::AtMinute(int minute, Action hook) {
    if (!hook) return;
    // emplace leaves an existing entry alone. The key is the normalised minute, so two minutes
    // that normalise to the same value count as one, and the later hook is dropped.
    TimeAction.emplace(SkyManager::NormaliseMinute(minute), std::move(hook));
}

LV::Action LV::Hook::RainAtOnce(int n) {
    return [n] {
        if (SkyManager* sky = SkyManager::Instance()) sky->DirectSetRainScale(n, false);
    };
}

LV::Action LV::Hook::RainFades(int n) {
    return [n] {
        if (SkyManager* sky = SkyManager::Instance()) sky->SetRainScale(n, false);
    };
}

LV::Action LV::Hook::SnowAtOnce(int n) {
    return [n] {
        if (SkyManager* sky = SkyManager::Instance()) sky->DirectSetSnowScale(n, false);
    };
}

LV::Action LV::Hook::SnowFades(int n) {
    return [n] {
        if (SkyManager* sky = SkyManager::Instance()) sky->SetSnowScale(n, false);
    };
}

LV::Action LV::Hook::ThunderOn() {
    return [] {
        if (SkyManager* sky = SkyManager::Instance()) sky->SetIsThunder(true);
    };
}

namespace {
// Gives null for a missing registry, an index outside the built yards or an emptied handle, so
// hooks need a single check. Call it when the hook runs, not when the script creates it.
MapBase* YardOf(int yard) {
    MapManager* maps = MapManager::Instance();
    if (!maps || yard < 0 || yard >= maps->MapCount()) return nullptr;
    return maps->mapList[yard].Get();
}
}  // namespace

LV::Action LV::Hook::MoreGraveStones(int yard, int n, int column) {
    return [yard, n, column] {
        if (MapBase* map = YardOf(yard)) {
            // Adds to what the yard's budget still holds, whereas GraveStoneBudgetPlaced
            // overwrites it. Number and column are both set before the spawn call that uses them.
            map->GraveStoneNum += n;
            map->GraveStoneLine = column;
            map->SpawnAllGraveStone();
        }
    };
}

LV::Action LV::Hook::MoreGraveStones(int yard, int n) {
    return [yard, n] {
        if (MapBase* map = YardOf(yard)) {
            map->GraveStoneNum += n;
            map->SpawnAllGraveStone();
        }
    };
}

LV::Action LV::Hook::GraveStoneBudgetPlaced(int yard, int n, int column) {
    return [yard, n, column] {
        if (MapBase* map = YardOf(yard)) {
            map->GraveStoneNum = n;
            map->GraveStoneLine = column;
            map->SpawnAllGraveStone();
        }
    };
}

// Changes only the yard's numbers; no stone is placed by this hook itself.
LV::Action LV::Hook::GraveStoneBudget(int yard, int n, int column) {
    return [yard, n, column] {
        if (MapBase* map = YardOf(yard)) {
            map->GraveStoneNum = n;
            map->GraveStoneLine = column;
        }
    };
}

LV::Action LV::Hook::Portals(int count, int shape) {
    return [count, shape] {
        if (MapManager* maps = MapManager::Instance()) maps->CreatePortal(count, shape);
    };
}

LV::Action LV::Hook::FogBuilt(int yard, int columns) {
    return [yard, columns] {
        if (Fog* fog = Fog::Of(YardOf(yard))) fog->CreateFog(columns);
    };
}

LV::Action LV::Hook::FogSlidesIn(int yard) {
    return [yard] {
        MapBase* map = YardOf(yard);
        // Reads the yard's fog handle at run time, so FogBuilt has to have run on this yard
        // earlier for anything to move.
        if (Fog* fog = map ? map->fog.Get() : nullptr) fog->MoveIn();
    };
}

LV::Action LV::Hook::FogLifts(int yard) {
    return [yard] {
        MapBase* map = YardOf(yard);
        if (Fog* fog = map ? map->fog.Get() : nullptr) fog->CloseFog();
    };
}

LV::Action LV::Hook::AddMoney(int n) {
    return [n] {
        if (PlayerManager* pm = PlayerManager::Instance()) pm->Money(pm->Money() + n);
    };
}

LV::Action LV::Hook::ShowCoinbank() {
    return [] { GameHooks::Call(&GameHooks::showCoinbank); };
}

LV::Action LV::Hook::UnlockShovel() {
    return [] {
        GameManager* gm = GameManager::Instance();
        if (gm && gm->LocalPlayerSave) gm->LocalPlayerSave->ShovelUnLock = true;
    };
}

LV::Action LV::Hook::SeedSlotsAtLeast(int n) {
    return [n] {
        GameManager* gm = GameManager::Instance();
        // Only ever raises the number: with n = 7 a profile with 6 slots gets 7 and one with 8
        // keeps 8, so collecting the reward again takes nothing away.
        if (gm && gm->LocalPlayerSave && gm->LocalPlayerSave->CardSlotNum < n)
            gm->LocalPlayerSave->CardSlotNum = n;
    };
}

namespace {
// The pointer leads into the GameManager's own save, so use it at once and do not store it in a
// hook; it is null while no profile is loaded.
UserSave* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->LocalPlayerSave ? &*gm->LocalPlayerSave : nullptr;
}
}  // namespace

LV::Action LV::Hook::UnlockAlmanac() {
    return [] {
        if (UserSave* save = Profile()) save->AlmanacUnLock = true;
    };
}

LV::Action LV::Hook::StoreAtLeast(int n) {
    return [n] {
        // Compares first so that an earlier level's reward, replayed later, cannot lower a store
        // already at a further stage.
        if (UserSave* save = Profile(); save && save->StoreLvl < n) save->StoreLvl = n;
    };
}

LV::Action LV::Hook::OpenSwamp() {
    return [] {
        if (UserSave* save = Profile()) save->SwampOpen = true;
    };
}

// The returned hook owns its steps. Empty steps are skipped, since calling an empty std::function
// throws, and an empty list still gives a callable hook that does nothing.
LV::Action LV::Hook::Then(std::vector<Action> steps) {
    return [steps = std::move(steps)] {
        for (const Action& step : steps)
            if (step) step();
    };
}
