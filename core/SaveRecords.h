#pragma once
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/io/JsonRecord.h"

// The settings file, plain JSON.
struct SettingSave {
    std::string lastLoadSavePath;
    float bgmVolume = 1.0f;
    float soundVolume = 1.0f;
    bool isFullScreen = false;
    bool isF1080P = false;
};
ENG_RECORD(SettingSave, lastLoadSavePath, bgmVolume, soundVolume, isFullScreen, isF1080P)

// A profile: stored scrambled in the profile folder's "Pinfo.kvd".
struct UserSave {
    std::string playerName;
    std::string VersionCode;
    bool CmdEnable = false;
    int LastAdventureId = 0;
    int MoneyNum = 0;
    int CardSlotNum = 0;
    bool ShovelUnLock = false;
    bool AlmanacUnLock = false;
    int StoreLvl = 0;
    std::vector<SpItem> SpItems;
    bool SwampOpen = false;
    std::vector<PlantType> UnlockedPlants;
    std::vector<bool> MoreOptions;
};
ENG_RECORD(UserSave, playerName, VersionCode, CmdEnable, LastAdventureId, MoneyNum, CardSlotNum, ShovelUnLock,
           AlmanacUnLock, StoreLvl, SpItems, SwampOpen, UnlockedPlants, MoreOptions)

// One level's record in a world's progress.
struct LvSave {
    int LvId = 0;
    int PassTime = 0;
    int PassNum = 0;
    int HardPTime = 0;
    int HardPNum = 0;
};
ENG_RECORD(LvSave, LvId, PassTime, PassNum, HardPTime, HardPNum)

// The progress of one world ("Wsave" + world + ".kvd"), one entry per level in level order.
struct LvSeries {
    std::vector<LvSave> LvSaves;
};
ENG_RECORD(LvSeries, LvSaves)
