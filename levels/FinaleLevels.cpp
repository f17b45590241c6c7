// The close of the first world, levels 1-44 to 1-51: battles on the front yard, the back yard
// and the roof at once (1-46 and 1-51 on the two lower yards). 1-44 opens three groups of
// portals and pays a taco that opens the store's further pages; in 1-45 the player fights with
// zombie cards paid in moon; 1-46 and 1-47 are snow battles whose deepening snow also gives the
// lower yards gravestone budgets; 1-48 and 1-51 raise gravestones, 1-49 fogs the yards, and 1-50
// and 1-51 end in a thunderstorm.
#include "levels/LevelKit.h"

namespace {

using namespace levels;

// Fills lv in two stages, as each level here does: the fields above the OnlyInfo return are what
// an information-only call gets, and the text, waves and hooks follow only for a real battle. A
// yard's position in LoadMapPrefabs is its index everywhere else: 0 is the front yard, 1 the back
// yard, 2 the roof. The budget and pool lists in Apply keep the same order, so moving a yard means
// renumbering the hooks and reordering those lists.
void LV10044(LV& lv) {
    // Times are minutes after midnight: 1148 is 19:08.
    lv.StartTime = 1148;
    lv.LoadMapPrefabs = {FrontYard(), BackYard(), Roof()};
    // The taco's picture and its pickup event are set below this line, so an information-only call
    // does not get them. A field that such a call needs has to stand above it.
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewItem, "玉米卷", "托布商店已出现新的货物");
    lv.BootySprite = Picture(&NormalSprite::Taco);
    PoolMusic(lv);
    // Every collection, a later pass's money bag included.
    lv.BootyEvent = Hook::Then({Hook::ShowCoinbank(), Hook::AddMoney(1000), Hook::StoreAtLeast(2)});
    // The first block is easy, the second hard. In each, the third list holds the big waves,
    // counted from 0, and the fourth holds one budget list per yard with an entry per wave. Ten
    // entries make waves 0 to 9, so the 9 in {3, 6, 9} is the last wave, where the yards get 35,
    // 32 and 28 in easy and 45, 38 and 48 in hard. Each level here ends on a big wave, so adding
    // or removing waves means moving those numbers too.
    Apply(lv,
          {150,
           {20, 22},
           {3, 6, 9},
           {{1, 0, 3, 8, 8, 12, 26, 18, 25, 35},
            {0, 1, 3, 8, 6, 12, 20, 20, 28, 32},
            {0, 1, 2, 8, 10, 20, 25, 15, 25, 28}},
           {{Z::NormalZombie, Z::Polevaulter, Z::PaperZombie, Z::ConeZombie, Z::GargantuarInjured},
            {Z::NormalZombie, Z::ConeZombie, Z::DoorAndCone, Z::Gargantuar, Z::FootballZombie},
            {Z::NormalZombie, Z::Polevaulter, Z::JackboxZombie, Z::CatapultZombie, Z::Gargantuar,
             Z::LadderZombie}}},
          {100,
           {15, 18},
           {3, 6, 9},
           {{1, 2, 3, 8, 8, 12, 22, 18, 35, 45},
            {1, 1, 3, 8, 6, 12, 20, 25, 28, 38},
            {1, 2, 3, 12, 10, 20, 25, 15, 30, 48}},
           {{Z::NormalZombie, Z::Polevaulter, Z::PaperZombie, Z::ConeZombie, Z::GargantuarInjured,
             Z::BlackFootball, Z::CatapultZombie},
            {Z::NormalZombie, Z::ConeZombie, Z::DoorAndCone, Z::Gargantuar, Z::FootballZombie,
             Z::GargantuarHelmet},
            {Z::NormalZombie, Z::Polevaulter, Z::JackboxZombie, Z::CatapultZombie, Z::Gargantuar,
             Z::BlackFootball, Z::LadderZombie}}});
    // Three groups, one of each shape: 7 portals in easy, 9 in hard.
    lv.StartAction =
        Hook::Then({Hook::Portals(3, 0), Hook::Portals(lv.IsEasy ? 2 : 4, 1), Hook::Portals(2, 2)});
}

// Easy and hard differ in their start time, budgets and gravestones but not in their zombies. In
// the last wave the three yards' budgets add up to 60 in easy (22 + 18 + 20) and 98 in hard (40 +
// 28 + 30).
void LV10045(LV& lv) {
    // 17:25 in easy, 15:30 in hard.
    lv.StartTime = lv.IsEasy ? 1045 : 930;
    lv.LoadMapPrefabs = {FrontYard(), BackYard(), Roof()};
    lv.BootyPlant = PlantType::ThreePeater;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "三线射手", "同时向3条线发射豌豆");
    lv.dayBgm = AudioConf::Get().RoofDayTune;
    lv.nightBgm = AudioConf::Get().LawnNightTune;
    // The pools are the same in both difficulties.
    const std::vector<std::vector<ZombieType>> pools = {
        {Z::NormalZombie, Z::PaperZombie, Z::Polevaulter, Z::Glissombie, Z::ConeZombie, Z::GargantuarInjured,
         Z::VortelZombie},
        {Z::NormalZombie, Z::DiggerZombie, Z::Polevaulter, Z::PaperZombie, Z::ConeZombie, Z::DoorAndCone,
         Z::BucketZombie},
        {Z::NormalZombie, Z::PaperZombie, Z::DoorAndCone, Z::CatapultZombie, Z::Gargantuar}};
    // One pools object goes into both blocks, so an edit to it changes easy and hard together. Its
    // order is the yard order: CatapultZombie is in the third list and so belongs to the roof
    // alone.
    Apply(lv,
          {200,
           {22, 25},
           {3, 6, 9},
           {{1, 1, 3, 12, 8, 12, 18, 15, 18, 22},
            {0, 1, 4, 8, 10, 12, 16, 8, 12, 18},
            {0, 1, 3, 8, 10, 18, 18, 15, 20, 20}},
           pools},
          {100,
           {18, 22},
           {3, 6, 9},
           {{1, 2, 6, 4, 8, 12, 22, 20, 25, 40},
            {0, 1, 4, 8, 10, 12, 16, 8, 12, 28},
            {1, 2, 4, 10, 10, 18, 18, 15, 20, 30}},
           pools});
    // Zombies also rise from the back yard's pool at the big waves, as in 1-20. 1-44, 1-46 and
    // 1-47 load the back yard too but do without this call.
    WaterRisers(lv, 4);
    // The player's cards are zombie cards paid in moon; moon falls only at night.
    lv.CurrSeedBankType = SeedBankType::MoonBank;
    // The arguments are the yard, the number of stones and their first column: three stones from
    // column 6 in easy, five from column 8 in hard, on the front yard only.
    lv.StartAction = lv.IsEasy ? Hook::MoreGraveStones(0, 3, 6) : Hook::MoreGraveStones(0, 5, 8);
}

// Snow is given as levels to reach, not as steps to add: SnowAtOnce sets 2 at load and each
// SnowFades names the next level. Easy goes 2, 5, 8 and hard 2, 6, 10. Only two yards are loaded,
// so the hooks may use just the indices 0 and 1.
void LV10046(LV& lv) {
    lv.StartTime = 880;
    lv.LoadMapPrefabs = {FrontYard(), BackYard()};
    // Set above the return, so an information-only call learns that the level has snow, although
    // the hooks that bring it are set only for a battle.
    lv.HaveSnow = true;
    lv.BootyPlant = PlantType::Squash;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "窝瓜", "压扁第一个靠近它的僵尸");
    // The back yard's twelfth budget is never spent: the battle has the front yard's 11 waves.
    Apply(lv,
          {75,
           {15, 20},
           {6, 10},
           {{0, 1, 2, 3, 4, 8, 20, 12, 20, 22, 28}, {1, 2, 2, 2, 4, 8, 16, 10, 18, 16, 20, 30}},
           {{Z::NormalZombie, Z::NormalZombie, Z::BucketZombie, Z::Polevaulter, Z::GargantuarHelmet,
             Z::Glissombie},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::GargantuarRedeye, Z::PaperZombie,
             Z::LadderZombie, Z::Glissombie}}},
          {75,
           {15, 20},
           {6, 10},
           {{1, 1, 2, 3, 4, 8, 20, 12, 20, 26, 38}, {1, 2, 2, 2, 4, 8, 16, 10, 18, 16, 26, 44}},
           {{Z::NormalZombie, Z::BucketZombie, Z::LadderZombie, Z::Polevaulter, Z::GargantuarHelmet,
             Z::Glissombie, Z::VortelZombie},
            {Z::NormalZombie, Z::ConeZombie, Z::GargantuarRedeye, Z::PaperZombie, Z::LadderZombie,
             Z::Glissombie}}});
    // MapOverAction runs at load and StartAction when the fight starts, so the first snow already
    // lies when the fight begins.
    lv.MapOverAction = Hook::SnowAtOnce(2);
    // The deeper snow also gives both yards a gravestone budget, spent by the yards' rolls.
    if (lv.IsEasy) {
        // The battle starts at 880 (14:40), so this comes 200 game minutes in and the next step,
        // at 1283, 403 minutes in.
        lv.AtMinute(1080, Hook::SnowFades(5));
        // AtMinute takes one action, so Then joins the snow and the two budgets. The budgets are 6
        // for the front yard and 3 for the back yard, both with first column 6.
        lv.AtMinute(1283, Hook::Then({Hook::SnowFades(8), Hook::GraveStoneBudget(0, 6, 6),
                                      Hook::GraveStoneBudget(1, 3, 6)}));
    } else {
        // Hard runs the same two steps sooner, 120 and 343 game minutes after the start, and with
        // larger budgets: 8 and 7 in place of 6 and 3.
        lv.AtMinute(1000, Hook::SnowFades(6));
        lv.AtMinute(1223, Hook::Then({Hook::SnowFades(10), Hook::GraveStoneBudget(0, 8, 6),
                                      Hook::GraveStoneBudget(1, 7, 6)}));
    }
}

// Easy and hard are battles of different length: easy has 8 waves and one big wave, number 7, at
// the very end, while hard has 13 waves with big ones at 6, 9 and 12. Only hard gets gravestone
// budgets with its snow; in easy the snow deepens without them.
void LV10047(LV& lv) {
    lv.StartTime = lv.IsEasy ? 1048 : 947;
    lv.LoadMapPrefabs = {FrontYard(), BackYard(), Roof()};
    lv.HaveSnow = true;
    lv.BootyPlant = PlantType::Melonpult;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "西瓜投手", "造成巨大伤害且范围溅射");
    // NormalZombie stands twice in each easy pool and once in each hard one. The lists are
    // vectors, which keep duplicates, so it fills 2 of the 8 entries of the easy front yard pool.
    // Dropping the repeat would change the make-up of the pool.
    Apply(lv,
          {250,
           {16, 20},
           {7},
           {{1, 1, 2, 2, 4, 12, 14, 22}, {1, 0, 1, 2, 4, 12, 14, 18}, {0, 1, 2, 4, 4, 8, 12, 22}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Polevaulter,
             Z::Gargantuar, Z::Glissombie},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::DoorZombie, Z::JackboxZombie,
             Z::GargantuarHelmet, Z::Glissombie, Z::VortelZombie},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::DoorZombie, Z::FootballZombie,
             Z::Polevaulter, Z::LadderZombie}}},
          {150,
           {10, 15},
           {6, 9, 12},
           {{1, 1, 2, 4, 6, 8, 22, 16, 22, 35, 18, 22, 45},
            {1, 1, 3, 6, 8, 8, 18, 16, 22, 25, 16, 22, 45},
            {0, 1, 3, 6, 8, 6, 22, 16, 22, 22, 18, 22, 45}},
           {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Polevaulter, Z::PogoZombie,
             Z::FootballZombie, Z::Glissombie, Z::GargantuarHelmet, Z::VortelZombie},
            {Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Polevaulter, Z::JackboxZombie,
             Z::Glissombie, Z::GargantuarHelmet, Z::VortelZombie},
            {Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::JackboxZombie, Z::Gargantuar,
             Z::BungiZombie, Z::LadderZombie}}});
    lv.MapOverAction = Hook::SnowAtOnce(3);
    if (lv.IsEasy) {
        lv.AtMinute(1240, Hook::SnowFades(3));  // the level it already has
        // 22:39, which is 311 game minutes after the easy start at 1048. This is the only step
        // that changes the snow in easy, from 3 to 6.
        lv.AtMinute(1359, Hook::SnowFades(6));
    } else {
        // The minutes and the gravestone budgets are those of easy 1-46, but the snow starts at 3
        // and ends at 10 instead of going from 2 to 8.
        lv.AtMinute(1080, Hook::SnowFades(5));
        lv.AtMinute(1283, Hook::Then({Hook::SnowFades(10), Hook::GraveStoneBudget(0, 6, 6),
                                      Hook::GraveStoneBudget(1, 3, 6)}));
    }
}

// Hard is the shorter battle, 10 waves against 12, but its budgets climb sooner. At wave 6 the
// three yards together have 64 in hard (22 + 22 + 20) and 40 in easy (14 + 14 + 12); that wave is
// already a big one in hard, while easy has its first at 7.
void LV10048(LV& lv) {
    lv.StartTime = lv.IsEasy ? 1154 : 1001;
    lv.LoadMapPrefabs = {FrontYard(), BackYard(), Roof()};
    lv.BootyPlant = PlantType::ScaredyShroom;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "胆小菇", "攻击整行的僵尸");
    // Gargantuar is listed twice in the easy front yard pool, so it makes up 2 of the 8 entries
    // there.
    Apply(lv,
          {350,
           {16, 20},
           {7, 11},
           {{1, 1, 2, 2, 4, 12, 14, 22, 14, 22, 20, 35},
            {1, 0, 1, 2, 4, 12, 14, 20, 14, 18, 25, 30},
            {0, 1, 2, 4, 4, 8, 12, 22, 18, 18, 22, 35}},
           {{Z::NormalZombie, Z::Polevaulter, Z::PaperZombie, Z::Glissombie, Z::BlackFootball, Z::ConeZombie,
             Z::Gargantuar, Z::Gargantuar},
            {Z::NormalZombie, Z::DiggerZombie, Z::Polevaulter, Z::PaperZombie, Z::ConeZombie, Z::DoorAndCone,
             Z::JackboxZombie, Z::Gargantuar, Z::Glissombie},
            {Z::NormalZombie, Z::Polevaulter, Z::DoorAndCone, Z::JackboxZombie, Z::FootballZombie,
             Z::BungiZombie, Z::CatapultZombie, Z::Gargantuar}}},
          {250,
           {10, 15},
           {6, 9},
           {{1, 2, 6, 8, 12, 18, 22, 16, 22, 45},
            {1, 2, 6, 8, 8, 12, 22, 16, 22, 35},
            {1, 2, 4, 6, 8, 18, 20, 18, 24, 35}},
           {{Z::NormalZombie, Z::Polevaulter, Z::PaperZombie, Z::Glissombie, Z::BlackFootball, Z::ConeZombie,
             Z::Gargantuar, Z::GargantuarHelmet, Z::BungiZombie, Z::DiggerZombie},
            {Z::NormalZombie, Z::DiggerZombie, Z::Polevaulter, Z::PaperZombie, Z::ConeZombie, Z::DoorAndCone,
             Z::JackboxZombie, Z::Gargantuar, Z::CatapultZombie, Z::Glissombie, Z::GargantuarRedeye,
             Z::VortelZombie},
            {Z::NormalZombie, Z::Polevaulter, Z::DoorAndCone, Z::JackboxZombie, Z::FootballZombie,
             Z::BungiZombie, Z::CatapultZombie, Z::Gargantuar, Z::GargantuarRedeye}}});
    WaterRisers(lv, 4);
    // Light rain from the load (too little to stop the sky's sun), gravestones on the two lower
    // yards from the start (the back yard's on dry cells only).
    lv.MapOverAction = Hook::RainAtOnce(3);
    // The same in both difficulties: six stones on the front yard and eight on the back yard, each
    // with first column 6. The roof, index 2, gets none.
    lv.StartAction = Hook::Then({Hook::MoreGraveStones(0, 6, 6), Hook::MoreGraveStones(1, 8, 6)});
}

// Each fogged yard needs its index in two places: FogBuilt in MapOverAction, run at load, and
// FogSlidesIn in StartAction, run when the fight starts. Easy fogs the front yard and the roof and
// leaves the back yard clear. To fog another yard, add it to both lists, and to the FogLifts hook
// if its fog is to go away.
void LV10049(LV& lv) {
    // 18:55 in easy, 14:07 in hard.
    lv.StartTime = lv.IsEasy ? 1135 : 847;
    lv.LoadMapPrefabs = {FrontYard(), BackYard(), Roof()};
    lv.HaveFog = true;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewItem, "纸条", "终极大战来袭");
    lv.BootySprite = Picture(&NormalSprite::ZombieNote);
    // Easy: the back yard's and the roof's fourteenth budgets are never spent (13 waves).
    Apply(lv,
          {450,
           {16, 20},
           {6, 9, 12},
           {{1, 1, 2, 2, 4, 12, 22, 18, 14, 25, 18, 24, 35},
            {1, 0, 1, 2, 4, 12, 14, 18, 12, 20, 28, 24, 22, 30},
            {0, 1, 2, 4, 4, 8, 12, 22, 20, 18, 24, 24, 17, 28}},
           {{Z::NormalZombie, Z::Polevaulter, Z::PaperZombie, Z::Glissombie, Z::ConeZombie, Z::Gargantuar,
             Z::GargantuarHelmet, Z::BungiZombie, Z::VortelZombie},
            {Z::NormalZombie, Z::DiggerZombie, Z::Polevaulter, Z::PaperZombie, Z::ConeZombie, Z::DoorAndCone,
             Z::JackboxZombie, Z::Gargantuar, Z::CatapultZombie, Z::Glissombie},
            {Z::NormalZombie, Z::DoorAndCone, Z::JackboxZombie, Z::FootballZombie, Z::BungiZombie,
             Z::CatapultZombie, Z::GargantuarRedeye, Z::LadderZombie}}},
          {350,
           {10, 15},
           {5, 8, 11},
           {{2, 2, 4, 6, 8, 18, 22, 16, 30, 28, 32, 45},
            {2, 2, 4, 6, 8, 22, 18, 22, 28, 23, 30, 40},
            {1, 2, 4, 6, 8, 12, 14, 18, 22, 25, 35, 40}},
           {{Z::NormalZombie, Z::Polevaulter, Z::PaperZombie, Z::ConeZombie, Z::BalloonZombie, Z::Gargantuar,
             Z::GargantuarHelmet, Z::BungiZombie, Z::PogoZombie, Z::DiggerZombie, Z::LadderZombie,
             Z::VortelZombie},
            {Z::NormalZombie, Z::DiggerZombie, Z::Polevaulter, Z::PaperZombie, Z::ConeZombie, Z::DoorAndCone,
             Z::JackboxZombie, Z::Gargantuar, Z::CatapultZombie, Z::Glissombie, Z::GargantuarRedeye,
             Z::LadderZombie},
            {Z::NormalZombie, Z::Polevaulter, Z::DoorAndCone, Z::JackboxZombie, Z::FootballZombie,
             Z::BungiZombie, Z::CatapultZombie, Z::Gargantuar, Z::GargantuarHelmet, Z::GargantuarRedeye,
             Z::LadderZombie}}});
    WaterRisers(lv, 4);
    // Both branches join this one action to their own fog hooks, so the gravestones are the same
    // in easy and hard. A change here reaches both.
    const LV::Action graves = Hook::Then({Hook::MoreGraveStones(0, 6, 6), Hook::MoreGraveStones(1, 8, 6)});
    if (lv.IsEasy) {
        lv.MapOverAction = Hook::Then({Hook::FogBuilt(0, 5), Hook::FogBuilt(2, 3)});
        lv.StartAction = Hook::Then({Hook::FogSlidesIn(0), Hook::FogSlidesIn(2), graves});
        // 347 is 5:47. It is smaller than the start minute, 1135, so it falls on the next game
        // day, 652 game minutes into the battle: 305 up to midnight and 347 after it. The back
        // yard is left out because easy builds no fog there.
        lv.AtMinute(347, Hook::Then({Hook::FogLifts(0), Hook::FogLifts(2)}));  // past midnight
    } else {
        // Hard fogs all three yards, and the fog never lifts.
        lv.MapOverAction = Hook::Then({Hook::FogBuilt(0, 5), Hook::FogBuilt(1, 5), Hook::FogBuilt(2, 4)});
        lv.StartAction =
            Hook::Then({Hook::FogSlidesIn(0), Hook::FogSlidesIn(1), Hook::FogSlidesIn(2), graves});
    }
}

// The battle with the most waves here: 16, numbered 0 to 15, with every third one from 3 on a big
// wave. In the last wave the yards' budgets add up to 125 in easy (35 + 45 + 45) and 200 in hard
// (70 + 65 + 65).
void LV10050(LV& lv) {
    lv.StartTime = 634;
    lv.LoadMapPrefabs = {FrontYard(), BackYard(), Roof()};
    // Both weather flags are set although the battle starts dry. They stand above the return, so
    // an information-only call hears of the storm that the timed hooks bring later.
    lv.HaveRain = true;
    lv.HaveThunder = true;
    lv.BootyPlant = PlantType::Mint;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "薄荷", "给下方的植物清除冷却");
    lv.dayBgm = AudioConf::Get().RoofDayTune;
    lv.nightBgm = AudioConf::Get().FogNightTune;
    // GargantuarHelmetRedeye is in the hard pools of the front yard and the roof, and in no other
    // pool of these levels.
    Apply(lv,
          {1200,
           {25, 30},
           {3, 6, 9, 12, 15},
           {{1, 2, 3, 10, 6, 8, 12, 16, 20, 30, 20, 23, 40, 25, 35, 35},
            {1, 2, 3, 8, 10, 16, 30, 15, 18, 28, 30, 33, 40, 30, 30, 45},
            {0, 1, 3, 8, 10, 18, 10, 15, 15, 20, 20, 23, 40, 30, 30, 45}},
           {{Z::NormalZombie, Z::Polevaulter, Z::PaperZombie, Z::Glissombie, Z::BlackFootball, Z::ConeZombie,
             Z::Gargantuar, Z::GargantuarHelmet, Z::BungiZombie, Z::LadderZombie, Z::VortelZombie},
            {Z::NormalZombie, Z::DiggerZombie, Z::Polevaulter, Z::PaperZombie, Z::ConeZombie, Z::DoorAndCone,
             Z::JackboxZombie, Z::Gargantuar, Z::CatapultZombie, Z::Glissombie, Z::GargantuarRedeye},
            {Z::NormalZombie, Z::Polevaulter, Z::DoorAndCone, Z::JackboxZombie, Z::FootballZombie,
             Z::BungiZombie, Z::CatapultZombie, Z::Gargantuar, Z::GargantuarRedeye, Z::LadderZombie}}},
          {1000,
           {20, 25},
           {3, 6, 9, 12, 15},
           {{2, 2, 3, 16, 12, 12, 22, 26, 30, 40, 30, 33, 50, 40, 50, 70},
            {2, 2, 3, 12, 10, 20, 30, 15, 25, 28, 30, 33, 60, 40, 50, 65},
            {2, 2, 3, 8, 10, 18, 18, 15, 20, 30, 30, 33, 50, 40, 50, 65}},
           {{Z::NormalZombie, Z::Polevaulter, Z::PaperZombie, Z::Glissombie, Z::BlackFootball, Z::ConeZombie,
             Z::BalloonZombie, Z::Gargantuar, Z::GargantuarHelmet, Z::BungiZombie, Z::PogoZombie,
             Z::DiggerZombie, Z::GargantuarHelmetRedeye, Z::LadderZombie, Z::VortelZombie},
            {Z::NormalZombie, Z::DiggerZombie, Z::Polevaulter, Z::PaperZombie, Z::ConeZombie, Z::DoorAndCone,
             Z::JackboxZombie, Z::Gargantuar, Z::CatapultZombie, Z::Glissombie, Z::GargantuarRedeye,
             Z::GargantuarHelmet, Z::LadderZombie, Z::VortelZombie},
            {Z::NormalZombie, Z::Polevaulter, Z::DoorAndCone, Z::JackboxZombie, Z::FootballZombie,
             Z::BungiZombie, Z::CatapultZombie, Z::Gargantuar, Z::GargantuarHelmet, Z::GargantuarRedeye,
             Z::GargantuarHelmetRedeye, Z::LadderZombie}}});
    WaterRisers(lv, 4);
    // It starts dry; the storm rolls in during the fight. The budgets are spent by the yards'
    // rolls, none placed at once.
    lv.AtMinute(1000, Hook::Then({Hook::GraveStoneBudget(0, 10, 4), Hook::GraveStoneBudget(1, 8, 4),
                                  Hook::RainFades(6)}));
    // 18:20, 100 game minutes after the rain began. The rain goes from level 6 to 10 and the
    // thunder starts with it.
    lv.AtMinute(1100, Hook::Then({Hook::RainFades(10), Hook::ThunderOn()}));
}

// Gravestones come in steps through the day. The front yard starts with 2 and gets 4, 2 and 3
// more, 11 in all; the back yard starts with 2 and gets 4 more, 6 in all. From the start at 12:41
// the steps fall at 15:22, 16:22 and 20:03, and the last two also bring the rain and then the
// thunder.
void LV10051(LV& lv) {
    lv.StartTime = 761;
    lv.LoadMapPrefabs = {FrontYard(), BackYard()};
    lv.HaveRain = true;
    lv.HaveThunder = true;
    lv.BootyPlant = PlantType::Marigold;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "金盏花", "为你生产一些金币");
    // Each hard pool is the easy one with additions: GargantuarRedeye on the front yard,
    // Polevaulter and DiggerZombie on the back yard. The last wave's budgets add up to 48 in easy
    // and 68 in hard.
    Apply(lv,
          {250,
           {10, 12},
           {5, 10},
           {{1, 2, 3, 4, 5, 16, 8, 12, 10, 12, 20}, {1, 2, 4, 6, 8, 10, 10, 14, 12, 10, 28}},
           {{Z::NormalZombie, Z::ConeZombie, Z::VortelZombie, Z::FootballZombie, Z::Polevaulter,
             Z::DiggerZombie, Z::CatapultZombie},
            {Z::NormalZombie, Z::ConeZombie, Z::Glissombie, Z::BlackFootball, Z::VortelZombie, Z::BungiZombie,
             Z::Gargantuar}}},
          {250,
           {10, 12},
           {5, 10},
           {{2, 2, 3, 4, 5, 22, 8, 12, 10, 22, 32}, {2, 3, 4, 6, 8, 18, 10, 14, 12, 28, 36}},
           {{Z::NormalZombie, Z::ConeZombie, Z::VortelZombie, Z::FootballZombie, Z::Polevaulter,
             Z::DiggerZombie, Z::CatapultZombie, Z::GargantuarRedeye},
            {Z::NormalZombie, Z::ConeZombie, Z::Glissombie, Z::BlackFootball, Z::VortelZombie, Z::BungiZombie,
             Z::Gargantuar, Z::Polevaulter, Z::DiggerZombie}}});
    WaterRisers(lv, 4);
    // A list of its own for the gravestones, apart from the wave pools. BucketZombie is in none of
    // this level's wave pools, so changing those does not touch it. 1-48 and 1-49 also raise
    // gravestones but leave this list as it is.
    lv.GraveZombie = {Z::NormalZombie, Z::ConeZombie, Z::BucketZombie};
    // The start sets each budget (it adds nothing) and fixes the stones' first column, which the
    // later hooks keep: column 6 on the front yard, 7 on the back yard.
    lv.StartAction =
        Hook::Then({Hook::GraveStoneBudgetPlaced(0, 2, 6), Hook::GraveStoneBudgetPlaced(1, 2, 7)});
    // The call without a column relies on the one fixed by StartAction, which has run long before:
    // the battle starts at 761, 161 game minutes earlier.
    lv.AtMinute(922, Hook::Then({Hook::MoreGraveStones(0, 4), Hook::MoreGraveStones(1, 4)}));
    lv.AtMinute(982, Hook::Then({Hook::MoreGraveStones(0, 2), Hook::RainFades(6)}));
    lv.AtMinute(1203, Hook::Then({Hook::MoreGraveStones(0, 3), Hook::RainFades(10), Hook::ThunderOn()}));
}

}  // namespace

// The level functions have internal linkage, so no other source file can name them; these lines
// tie each one to its number. A new level needs its own line here. The number's last two digits
// are the level's: 10044 is 1-44.
LAWN_REGISTER_LEVEL(10044, LV10044)
LAWN_REGISTER_LEVEL(10045, LV10045)
LAWN_REGISTER_LEVEL(10046, LV10046)
LAWN_REGISTER_LEVEL(10047, LV10047)
LAWN_REGISTER_LEVEL(10048, LV10048)
LAWN_REGISTER_LEVEL(10049, LV10049)
LAWN_REGISTER_LEVEL(10050, LV10050)
LAWN_REGISTER_LEVEL(10051, LV10051)
