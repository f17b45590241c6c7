#include "core/LV.h"

#include <cctype>
#include <charconv>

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
eng::Sprite SharedSprite(eng::Sprite NormalSprite::*field) {
    NormalSprite* ns = NormalSprite::Instance();
    return ns ? ns->*field : eng::Sprite{};
}
}  // namespace

std::string LV::LevelName(int LVId) {
    int number = LVId % 10000;
    if (number >= 1000) return {};
    return "关卡" + std::to_string(LVId / 10000) + "-" + std::to_string(number);
}

int LV::ParseIntOr(const std::string& text, int fallback) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b < e && text[b] == '+') ++b;  // from_chars takes a minus sign but no plus
    if (b == e) return fallback;
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + b, text.data() + e, value, 10);
    if (ec != std::errc() || ptr != text.data() + e) return fallback;
    return value;
}

LV::Script LV::FindScript(int LVId) {
    const auto& table = Scripts();
    auto it = table.find(LVId);
    return it == table.end() ? nullptr : it->second;
}

void LV::RunScript(int LVId) {
    if (Script script = FindScript(LVId)) {
        (this->*script)();
        return;
    }
    eng::Log::Warning("no level script for level " + std::to_string(LVId) + "; the level keeps its defaults");
}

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
    GameHooks::Call(&GameHooks::awardText, "你获得了一个新的道具!", "???", "???");
}

void LV::LoadLV(int LVId, bool isEasy, bool onlyInfo) {
    MapManager* maps = MapManager::Instance();
    if (maps && maps->HaveMaps()) {  // LVManager.InGame: yards exist
        eng::Log::Debug(std::string("错误加载地图") + (onlyInfo ? "True" : "False"));
        return;
    }

    CurrLvInfo.reset();
    if (LVId > 10000) {
        if (GameManager* gm = GameManager::Instance()) {
            if (LvSave* save = gm->GetLvSave(LVId)) CurrLvInfo = *save;
        }
    }

    OnlyInfo = onlyInfo;
    CurrLvId = LVId;
    IsEasy = isEasy;
    ResetData();

    if (LVId % 10000 < 1000) LvName = LevelName(LVId);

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

    if (OnlyInfo) return;

    if (SkyManager* sky = SkyManager::Instance()) sky->DirectSetTime(StartTime, false);
    if (maps)
        maps->CreateMap(LoadMapPrefabs);
    else
        eng::Log::Warning("no yard registry in the scene: the level's yards are not built");
    if (MapOverAction) MapOverAction();
}

void LV::LVPvP() {
    CurrLVType = LVType::PvP;
    PvPSelector* lobby = PvPSelector::Instance();
    CurrSeedBankType = lobby ? lobby->GetSeedBankType() : SeedBankType::SunBank;
    LoadMapPrefabs = {GameConf::Get().PvPYard};
    if (OnlyInfo) return;
    StartTime = ParseIntOr(lobby ? lobby->StartTime : std::string(), 480);
    LvNormalSunNum = ParseIntOr(lobby ? lobby->StartSunNum : std::string(), 50);
}

void LV::LVTest() {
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
    GameHooks::Call(&GameHooks::awardText, "你获得了一些钱!", "金币袋", "袋中的钱币已存入你的手中");
    FirstBootyEvent = [] {
        if (PlayerManager* pm = PlayerManager::Instance()) pm->Money(pm->Money() + 500);
    };

    LvNormalSunNum = 600;
    Weights = {{1, 2, 2, 6, 8, 12, 28, 16, 20, 24, 45}};
    SetupTime = {2.0f, 4.0f};
    ZombieTypes = {{ZombieType::SwampNormal, ZombieType::SwampBucket, ZombieType::SwampDoor,
                    ZombieType::StoolZombie, ZombieType::Ghost, ZombieType::Crocodile,
                    ZombieType::SwampGargantuar, ZombieType::SwampGargantuarBlueEye}};
    BigWaveNum = {6, 10};

    MapOverAction = [] {
        if (SkyManager* sky = SkyManager::Instance()) sky->DirectSetRainScale(4, false);
    };
    TimeAction[485] = [] {};
    StartAction = [] {};
}

eng::Sprite LV::GetLvSprite() const {
    bool day = SkyManager::GetIsDay(StartTime);
    if (CurrLvId >= 10000 && CurrLvId <= 19999)
        return SharedSprite(day ? &NormalSprite::YardDay : &NormalSprite::YardNight);
    if (CurrLvId >= 20000 && CurrLvId <= 29999)
        return SharedSprite(day ? &NormalSprite::SwampDay : &NormalSprite::SwampNight);
    return SharedSprite(&NormalSprite::YardDay);
}

AudioClipRef LV::DayBgm() const { return dayBgm ? dayBgm : AudioConf::Get().LawnDayTune; }

AudioClipRef LV::NightBgm() const { return nightBgm ? nightBgm : AudioConf::Get().LawnNightTune; }
