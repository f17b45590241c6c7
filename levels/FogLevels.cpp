// The end of the night chapter of the first world, levels 1-20 to 1-25: late nights in fog on
// the front yard, the back yard with its pool, or both (the front yard then yard 0). The fog is
// built at load, slides in when the fight starts and lifts in the morning of the next game day;
// gravestones rise as the fog comes. 1-20 raises zombies from the pool at every big wave, and in
// 1-25 no zombie can be seen.
#include "levels/LevelKit.h"

namespace {

using namespace levels;

// Fog takes three hooks for each yard, all with the same index: FogBuilt at load, FogSlidesIn when
// the fight starts and FogLifts in the morning. Index 0 is the front yard and 1 the back yard,
// after their order in LoadMapPrefabs. Both difficulties have 16 waves, counted from 0; easy has
// three big ones and hard four, and 15, the last wave, is big in both.
void LV10020(LV& lv) {
    // Minutes after midnight: 22:00 in easy and 21:00 in hard, so a hard battle has an hour more
    // of fog before it lifts.
    lv.StartTime = lv.IsEasy ? 1320 : 1260;
    lv.LoadMapPrefabs = {FrontYard(), BackYard()};
    lv.HaveFog = true;
    lv.BootyPlant = PlantType::SeaShroom;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "水兵菇", "可以直接种植在水中攻击僵尸");
    // The fight opens at night, so this tune matters only once a battle lasts into the day. The
    // night tune is left as it was.
    lv.dayBgm = AudioConf::Get().PoolDayTune;
    Apply(lv,
          {150,
           {16, 20},
           {7, 12, 15},
           {{1, 0, 2, 2, 4, 12, 10, 14, 12, 14, 16, 12, 24, 18, 16, 24},
            {0, 2, 2, 4, 4, 12, 14, 18, 10, 12, 16, 12, 20, 16, 12, 32}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Polevaulter,
             Z::BlackFootball},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::DoorAndCone, Z::Glissombie,
             Z::PaperZombie}}},
          {100,
           {8, 12},
           {6, 9, 12, 15},
           {{1, 1, 2, 4, 8, 12, 22, 10, 12, 20, 15, 18, 25, 18, 20, 32},
            {1, 1, 3, 4, 8, 8, 18, 10, 12, 20, 10, 18, 26, 20, 16, 35}},
           {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::Glissombie, Z::Polevaulter, Z::BlackFootball,
             Z::PaperZombie},
            {Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::PaperZombie, Z::Polevaulter,
             Z::FootballZombie, Z::DoorAndCone}}});
    WaterRisers(lv, 4);
    lv.MapOverAction = lv.IsEasy ? Hook::Then({Hook::FogBuilt(0, 2), Hook::FogBuilt(1, 4)})
                                 : Hook::Then({Hook::FogBuilt(0, 4), Hook::FogBuilt(1, 6)});
    // The difficulty is chosen inside the list, so the fog hooks are written once and only the
    // gravestones differ: four with first column 6 in easy, eight with first column 5 in hard, all
    // on the front yard.
    lv.StartAction =
        Hook::Then({Hook::FogSlidesIn(0), Hook::FogSlidesIn(1),
                    lv.IsEasy ? Hook::MoreGraveStones(0, 4, 6) : Hook::MoreGraveStones(0, 8, 5)});
    // 376 is 6:16. Being smaller than the start minute it belongs to the next game day: 496 game
    // minutes after the easy start, 120 up to midnight and 376 after it.
    lv.AtMinute(376, Hook::Then({Hook::FogLifts(0), Hook::FogLifts(1)}));
}

void LV10021(LV& lv) {
    lv.StartTime = lv.IsEasy ? 1340 : 1250;
    lv.LoadMapPrefabs = {FrontYard()};
    lv.HaveFog = true;
    lv.BootyPlant = PlantType::SplitPea;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "裂荚射手", "前后双向发射豌豆");
    // With a single yard the budget and pool lists still hold one inner list each, hence the
    // doubled braces. Easy has 8 waves and one big wave, the last; hard has 10, with big ones at 5
    // and 9.
    Apply(lv,
          {50,
           {18, 24},
           {7},
           {{1, 1, 2, 2, 6, 10, 14, 22}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie,
             Z::DiggerZombie}}},
          {50,
           {16, 22},
           {5, 9},
           {{2, 2, 2, 4, 6, 18, 14, 16, 20, 28}},
           {{Z::NormalZombie, Z::PaperZombie, Z::BucketZombie, Z::Polevaulter, Z::FootballZombie,
             Z::DiggerZombie}}});
    lv.MapOverAction = Hook::FogBuilt(0, lv.IsEasy ? 3 : 6);
    lv.StartAction = Hook::Then({Hook::FogSlidesIn(0), Hook::MoreGraveStones(0, lv.IsEasy ? 3 : 6, 5)});
    lv.AtMinute(371, Hook::FogLifts(0));
}

// The back yard is the only map here, so it is yard 0 and not 1 as in the levels with two yards,
// and each hook names 0. Putting the front yard before it would make these hooks act on the front
// yard instead.
void LV10022(LV& lv) {
    lv.StartTime = lv.IsEasy ? 1370 : 1260;
    lv.LoadMapPrefabs = {BackYard()};
    lv.HaveFog = true;
    lv.BootyPlant = PlantType::Cactus;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "仙人掌", "能发射穿透多个僵尸的子弹\n且能攻击气球僵尸");
    PoolMusic(lv);
    Apply(lv,
          {50,
           {18, 24},
           {6, 10},
           {{1, 1, 2, 2, 6, 10, 18, 12, 14, 18, 30}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::DiggerZombie,
             Z::PaperZombie, Z::DoorAndCone}}},
          {50,
           {16, 22},
           {5, 10},
           {{1, 2, 2, 6, 8, 18, 14, 16, 20, 22, 35}},
           {{Z::NormalZombie, Z::ConeZombie, Z::PaperZombie, Z::BucketZombie, Z::Polevaulter,
             Z::FootballZombie, Z::DiggerZombie, Z::DoorAndCone}}});
    lv.MapOverAction = Hook::FogBuilt(0, lv.IsEasy ? 3 : 5);
    lv.StartAction = Hook::Then({Hook::FogSlidesIn(0), Hook::MoreGraveStones(0, lv.IsEasy ? 5 : 7, 6)});
    lv.AtMinute(376, Hook::FogLifts(0));
}

// Shares its yard, start times and fog-lifting minute with 1-22. BalloonZombie is in both pools
// here and in none of 1-20 to 1-22; the cactus won in 1-22 is described to the player as able to
// hit it.
void LV10023(LV& lv) {
    lv.StartTime = lv.IsEasy ? 1370 : 1260;
    lv.LoadMapPrefabs = {BackYard()};
    lv.HaveFog = true;
    lv.BootyPlant = PlantType::IceShroom;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "寒冰菇", "暂时使所有敌人无法移动");
    PoolMusic(lv);
    Apply(lv,
          {50,
           {18, 24},
           {8},
           {{1, 1, 2, 2, 6, 10, 12, 16, 28}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie,
             Z::BalloonZombie, Z::DiggerZombie}}},
          {50,
           {16, 22},
           {5, 8},
           {{1, 2, 2, 6, 8, 18, 14, 16, 28}},
           {{Z::NormalZombie, Z::ConeZombie, Z::PaperZombie, Z::BucketZombie, Z::Polevaulter,
             Z::FootballZombie, Z::BalloonZombie, Z::DiggerZombie}}});
    lv.MapOverAction = Hook::FogBuilt(0, lv.IsEasy ? 3 : 6);
    lv.StartAction = Hook::Then({Hook::FogSlidesIn(0), Hook::MoreGraveStones(0, lv.IsEasy ? 4 : 6, 5)});
    lv.AtMinute(376, Hook::FogLifts(0));
}

void LV10024(LV& lv) {
    lv.StartTime = lv.IsEasy ? 1400 : 1300;
    lv.LoadMapPrefabs = {FrontYard(), BackYard()};
    lv.HaveFog = true;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewItem, "商店钥匙", "现在你可以访问疯狂托布的商店！");
    lv.BootySprite = Picture(&NormalSprite::Store);
    // The key's effect is this event; no BootyPlant is set. 1-44 uses the same hook with 2.
    lv.BootyEvent = Hook::StoreAtLeast(1);
    Apply(lv,
          {150,
           {16, 20},
           {7, 12},
           {{0, 0, 2, 2, 4, 10, 10, 14, 10, 12, 18, 16, 20}, {1, 2, 2, 2, 4, 6, 10, 16, 12, 16, 12, 16, 28}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::Polevaulter, Z::BalloonZombie,
             Z::FootballZombie},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BlackFootball, Z::PaperZombie,
             Z::DiggerZombie}}},
          {100,
           {8, 12},
           {6, 9, 12},
           {{1, 2, 4, 6, 8, 12, 18, 16, 20, 25, 30, 11, 12}, {1, 1, 4, 6, 8, 12, 18, 16, 20, 25, 30, 11, 12}},
           {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::Glissombie, Z::Polevaulter, Z::BlackFootball,
             Z::PaperZombie, Z::BalloonZombie},
            {Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::PaperZombie, Z::Polevaulter,
             Z::FootballZombie, Z::DiggerZombie, Z::Glissombie}}});
    // The branches differ in which yards get stones, not just in numbers. Easy raises three on the
    // back yard; hard raises the same three and four more on the front yard. The fog lifts at 6:12
    // in easy and 6:16 in hard.
    if (lv.IsEasy) {
        lv.MapOverAction = Hook::Then({Hook::FogBuilt(0, 4), Hook::FogBuilt(1, 3)});
        lv.StartAction =
            Hook::Then({Hook::FogSlidesIn(0), Hook::FogSlidesIn(1), Hook::MoreGraveStones(1, 3, 6)});
        lv.AtMinute(372, Hook::Then({Hook::FogLifts(0), Hook::FogLifts(1)}));
    } else {
        lv.MapOverAction = Hook::Then({Hook::FogBuilt(0, 6), Hook::FogBuilt(1, 3)});
        lv.StartAction = Hook::Then({Hook::FogSlidesIn(0), Hook::FogSlidesIn(1),
                                     Hook::MoreGraveStones(0, 4, 5), Hook::MoreGraveStones(1, 3, 6)});
        lv.AtMinute(376, Hook::Then({Hook::FogLifts(0), Hook::FogLifts(1)}));
    }
}

void LV10025(LV& lv) {
    lv.StartTime = lv.IsEasy ? 1412 : 1310;
    lv.LoadMapPrefabs = {FrontYard(), BackYard()};
    // Only hard has fog. The flag depends on the difficulty and is set above the return, so IsEasy
    // must already be right in an information-only call.
    lv.HaveFog = !lv.IsEasy;
    lv.BootyPlant = PlantType::Pot;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "花盆", "可以让你在屋顶上种植植物");
    lv.dayBgm = AudioConf::Get().PoolDayTune;
    Apply(lv,
          {250,
           {25, 30},
           {6, 10},
           {{1, 1, 2, 4, 6, 12, 18, 12, 12, 18, 22}, {0, 1, 2, 4, 4, 15, 10, 10, 16, 18, 22}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::PaperZombie},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::Glissombie, Z::PaperZombie}}},
          {100,
           {18, 22},
           {6, 10},
           {{1, 1, 2, 4, 6, 12, 18, 14, 18, 18, 35}, {1, 2, 2, 4, 4, 15, 10, 18, 16, 28, 32}},
           {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::Glissombie, Z::Polevaulter, Z::BlackFootball,
             Z::PaperZombie},
            {Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::PaperZombie, Z::Polevaulter,
             Z::FootballZombie}}});
    // push_back adds to the states lv already holds and replaces none of them.
    lv.SpStates.push_back(LVSpState::InvisibleZombie);  // both difficulties
    // Easy sets no hooks at all: no fog, no gravestones and nothing timed. The condition has to
    // agree with HaveFog above, which is true for hard alone.
    if (!lv.IsEasy) {
        lv.MapOverAction = Hook::Then({Hook::FogBuilt(0, 2), Hook::FogBuilt(1, 3)});
        lv.StartAction =
            Hook::Then({Hook::FogSlidesIn(0), Hook::FogSlidesIn(1), Hook::MoreGraveStones(0, 7, 6)});
        lv.AtMinute(381, Hook::Then({Hook::FogLifts(0), Hook::FogLifts(1)}));
    }
}

}  // namespace

// Ties each function to its level number, 10020 being 1-20. The functions are local to this source
// file, so a level without a line here could not be reached from elsewhere.
LAWN_REGISTER_LEVEL(10020, LV10020)
LAWN_REGISTER_LEVEL(10021, LV10021)
LAWN_REGISTER_LEVEL(10022, LV10022)
LAWN_REGISTER_LEVEL(10023, LV10023)
LAWN_REGISTER_LEVEL(10024, LV10024)
LAWN_REGISTER_LEVEL(10025, LV10025)
