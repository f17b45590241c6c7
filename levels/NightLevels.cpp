// The night chapter of the first world, levels 1-14 to 1-19: evenings and nights on the front
// yard, the back yard with its pool, or both (the front yard then yard 0). Gravestones rise on
// the right-hand columns when the fight starts, 1-15 opens portals, and from 1-18 fog covers the
// right of a yard until the next game morning.
#include "levels/LevelKit.h"

namespace {

using namespace levels;

// The level functions in this chapter keep one order. Start time, yards, fog flag and plant reward
// come first, then the OnlyInfo return, then text, music, waves and hooks, so a field that an
// information-only load needs has to be set above that return. The order in LoadMapPrefabs numbers
// the yards, here front 0 and back 1. The lists in Waves and the first argument of the gravestone
// and fog hooks follow that numbering, so reordering the yards means changing them too.
void LV10014(LV& lv) {
    // Times are minutes of the game day: 1110 is 18:30 for easy and 1170 is 19:30 for hard.
    lv.StartTime = lv.IsEasy ? 1110 : 1170;
    lv.LoadMapPrefabs = {FrontYard(), BackYard()};
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewItem, "图鉴", "记载你所有遇到的植物和僵尸");
    lv.dayBgm = AudioConf::Get().PoolDayTune;
    // The reward is an item, so BootyPlant is not set; a picture and a hook take its place.
    // Picture yields an empty sprite when NormalSprite has no instance.
    lv.BootySprite = Picture(&NormalSprite::Almanac);
    lv.BootyEvent = Hook::UnlockAlmanac();
    // Big waves count from zero. Easy has eleven budgets per yard and big waves 6 and 10, so the
    // last budgets, 28 and 22, fall on a big wave. To add or drop a wave, change each yard's list
    // and the big-wave numbers together. A kind listed twice in a pool stays there twice, because
    // Apply stores the lists as they are.
    Apply(lv,
          {150,
           {16, 20},
           {6, 10},
           {{1, 0, 2, 2, 4, 12, 18, 14, 18, 20, 28}, {0, 2, 2, 4, 4, 15, 10, 18, 16, 18, 22}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::DoorZombie, Z::Polevaulter,
             Z::PaperZombie},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::PaperZombie, Z::DoorZombie}}},
          {50,
           {8, 12},
           {6, 9, 12},
           {{1, 1, 4, 6, 8, 12, 18, 16, 20, 20, 20, 25, 30}, {1, 2, 2, 4, 4, 12, 25, 16, 18, 30, 18, 25, 28}},
           {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::BucketZombie, Z::Polevaulter, Z::DoorAndCone,
             Z::PaperZombie},
            {Z::NormalZombie, Z::ConeZombie, Z::PaperZombie, Z::PaperZombie, Z::DoorAndCone}}});
    // StartAction holds one hook, so hard needs Then to reach both yards; a second assignment
    // would replace the first.
    lv.StartAction = lv.IsEasy ? Hook::MoreGraveStones(0, 4, 6)
                               : Hook::Then({Hook::MoreGraveStones(0, 6, 5), Hook::MoreGraveStones(1, 8, 6)});
}

void LV10015(LV& lv) {
    lv.StartTime = 1140;
    lv.LoadMapPrefabs = {FrontYard(), BackYard()};
    lv.BootyPlant = PlantType::Gravebuster;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "墓碑吞噬者", "将它种在墓碑上用来吞噬墓碑");
    lv.dayBgm = AudioConf::Get().PoolDayTune;
    Apply(lv,
          {150,
           {18, 22},
           {6, 10},
           {{1, 0, 2, 2, 4, 10, 12, 12, 14, 18, 22}, {0, 2, 2, 4, 4, 9, 10, 12, 12, 14, 20}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::DoorZombie, Z::Polevaulter,
             Z::BucketZombie},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::DoorAndCone, Z::DoorZombie}}},
          {75,
           {15, 20},
           {6, 10},
           {{1, 1, 4, 6, 8, 12, 18, 12, 20, 15, 25}, {1, 2, 2, 4, 4, 12, 25, 16, 18, 20, 28}},
           {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Polevaulter,
             Z::FootballZombie, Z::PaperZombie},
            {Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::PaperZombie, Z::DoorZombie}}});
    // Easy chains two Portals hooks and hard three. No gravestones rise here, although the reward
    // is the plant that eats them.
    lv.StartAction = lv.IsEasy ? Hook::Then({Hook::Portals(2, 0), Hook::Portals(2, 2)})
                               : Hook::Then({Hook::Portals(2, 0), Hook::Portals(3, 1), Hook::Portals(3, 2)});
}

void LV10016(LV& lv) {
    lv.StartTime = lv.IsEasy ? 1170 : 1140;
    // On its own the back yard is yard 0, not 1 as in the two levels before. Weights and pools
    // therefore hold one inner list, and the gravestone hook passes 0.
    lv.LoadMapPrefabs = {BackYard()};
    lv.BootyPlant = PlantType::Chomper;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "大嘴花", "能一次吞下一只僵尸，\n且咀嚼状态非常脆弱");
    PoolMusic(lv);
    Apply(lv,
          {50,
           {18, 24},
           {8},
           {{1, 1, 2, 4, 8, 10, 14, 16, 24}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie,
             Z::BlackFootball}}},
          {75,
           {16, 22},
           {5, 9},
           {{2, 2, 2, 4, 6, 18, 12, 16, 20, 32}},
           {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::BucketZombie, Z::Polevaulter, Z::PaperZombie,
             Z::DoorZombie, Z::BlackFootball}}});
    lv.StartAction = lv.IsEasy ? Hook::MoreGraveStones(0, 4, 6) : Hook::MoreGraveStones(0, 8, 5);
}

void LV10017(LV& lv) {
    lv.StartTime = lv.IsEasy ? 1200 : 1230;
    lv.LoadMapPrefabs = {FrontYard()};
    lv.BootyPlant = PlantType::Torchwood;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "火炬树桩", "通过火炬树桩的豌豆将变为火球");
    // No tune is set here, so LV keeps its own. Hard's budgets reach 18, 28 and 35 at big waves 5,
    // 9 and 12, and drop to 12 and 16 right after the first two.
    Apply(lv,
          {50,
           {18, 24},
           {6, 10},
           {{1, 1, 2, 2, 6, 10, 20, 14, 14, 20, 28}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie,
             Z::BlackFootball, Z::Glissombie}}},
          {75,
           {16, 22},
           {5, 9, 12},
           {{2, 2, 2, 4, 6, 18, 12, 16, 20, 28, 16, 22, 35}},
           {{Z::NormalZombie, Z::ConeZombie, Z::PaperZombie, Z::BucketZombie, Z::Polevaulter, Z::PaperZombie,
             Z::DoorAndBucket, Z::BlackFootball, Z::Glissombie, Z::FootballZombie}}});
    lv.StartAction = lv.IsEasy ? Hook::MoreGraveStones(0, 4, 6) : Hook::MoreGraveStones(0, 8, 6);
}

void LV10018(LV& lv) {
    lv.StartTime = lv.IsEasy ? 1230 : 1260;
    lv.LoadMapPrefabs = {BackYard()};
    lv.HaveFog = true;
    lv.BootyPlant = PlantType::Plantern;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "路灯花", "照亮一片区域，清除迷雾，\n并且为白天产光植物增产");
    PoolMusic(lv);
    Apply(lv,
          {50,
           {18, 24},
           {9},
           {{1, 1, 2, 2, 6, 10, 12, 16, 14, 24}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie,
             Z::PaperZombie}}},
          {75,
           {16, 22},
           {5, 9},
           {{2, 2, 2, 4, 6, 18, 12, 16, 20, 32}},
           {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::BucketZombie, Z::Polevaulter, Z::PaperZombie,
             Z::Glissombie, Z::BlackFootball}}});
    // The fog takes three hooks, and they have to name the same yard: one builds it, one slides it
    // in and one lifts it.
    lv.MapOverAction = Hook::FogBuilt(0, lv.IsEasy ? 3 : 5);
    lv.StartAction = Hook::Then({Hook::FogSlidesIn(0), Hook::MoreGraveStones(0, lv.IsEasy ? 6 : 8, 5)});
    // The minute is smaller than the start time, so it comes after midnight: easy waits 573
    // minutes from 20:30 (210 to midnight, then 363), hard 543 from 21:00.
    lv.AtMinute(363, Hook::FogLifts(0));  // 06:03 of the next game day
}

void LV10019(LV& lv) {
    lv.StartTime = lv.IsEasy ? 1260 : 1230;
    lv.LoadMapPrefabs = {FrontYard(), BackYard()};
    lv.HaveFog = true;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewItem, "纸条", "雾中决战！");
    lv.nightBgm = AudioConf::Get().FogNightTune;
    lv.BootySprite = Picture(&NormalSprite::ZombieNote);
    lv.BootyEvent = Hook::SeedSlotsAtLeast(8);
    Apply(lv,
          {150,
           {16, 20},
           {8},
           {{1, 0, 2, 2, 4, 12, 18, 14, 28}, {1, 1, 2, 2, 4, 12, 18, 14, 22}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::DoorZombie, Z::Polevaulter,
             Z::BucketZombie},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::DoorAndCone, Z::DoorZombie}}},
          {100,
           {8, 12},
           {6, 10},
           {{1, 1, 4, 6, 8, 12, 18, 16, 20, 25, 30}, {1, 2, 2, 4, 4, 12, 25, 16, 18, 20, 28}},
           {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Polevaulter,
             Z::FootballZombie, Z::PaperZombie},
            {Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::PaperZombie, Z::DoorZombie}}});
    // The fog lies on the front yard; the gravestones rise on the back yard.
    lv.MapOverAction = Hook::FogBuilt(0, lv.IsEasy ? 5 : 6);
    lv.StartAction = Hook::Then({Hook::FogSlidesIn(0), Hook::MoreGraveStones(1, lv.IsEasy ? 3 : 10, 5)});
    // 06:11 in easy and 06:16 in hard.
    lv.AtMinute(lv.IsEasy ? 371 : 376, Hook::FogLifts(0));
}

}  // namespace

// The functions have internal linkage, so they can be registered only in this file. The number
// must match the function: 10014 goes with LV10014, level 1-14.
LAWN_REGISTER_LEVEL(10014, LV10014)
LAWN_REGISTER_LEVEL(10015, LV10015)
LAWN_REGISTER_LEVEL(10016, LV10016)
LAWN_REGISTER_LEVEL(10017, LV10017)
LAWN_REGISTER_LEVEL(10018, LV10018)
LAWN_REGISTER_LEVEL(10019, LV10019)
