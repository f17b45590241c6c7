// The roof chapter of the first world, levels 1-26 to 1-35: mornings and middays on the roof,
// alone (1-26 to 1-28) or as yard 1 behind the front yard or the back yard. Plants stand in
// flower pots there, and the slope calls for lobbed shots. 1-29's note gives the ninth seed slot,
// and 1-34's trophy opens the swamp world.
#include "levels/LevelKit.h"

namespace {

using namespace levels;

// Sets the day tune, and the night tune only on request; otherwise LV's own night tune stays. The
// levels that pass true have the back yard as yard 0 (1-30, 1-33 and 1-34). Of these only 1-34 has
// fog, so the flag picks a tune and builds nothing. The storm chapter has a function of the same
// name that sets both tunes; the unnamed namespaces keep the two apart.
void RoofMusic(LV& lv, bool fogAtNight = false) {
    lv.dayBgm = AudioConf::Get().RoofDayTune;
    if (fogAtNight) lv.nightBgm = AudioConf::Get().FogNightTune;
}

// On its own the roof is yard 0, so each difficulty has one budget list and one pool. The level
// sets no hooks: after the waves nothing else is scheduled. An information-only load stops after
// the reward plant and gets neither text nor waves.
void LV10026(LV& lv) {
    // The chapter's clock moves from early morning to midday: easy from 06:00 here to 12:42 in
    // 1-35, hard from 04:40 to 12:19. Hard starts earlier than easy in each of the ten levels.
    lv.StartTime = lv.IsEasy ? 360 : 280;
    lv.LoadMapPrefabs = {Roof()};
    lv.BootyPlant = PlantType::Cabbagepult;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "卷心菜投手", "投掷卷心菜来攻击僵尸");
    RoofMusic(lv);
    // Easy has eight waves, and its one big wave is number 7, the last when counted from zero,
    // with a budget of 20. Hard has ten, with big waves 5 and 9 on budgets 18 and 32. PaperZombie
    // stands twice in hard's pool and reaches LV twice.
    Apply(lv,
          {50,
           {18, 24},
           {7},
           {{1, 1, 2, 2, 6, 10, 12, 20}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie}}},
          {75,
           {16, 22},
           {5, 9},
           {{1, 2, 2, 4, 6, 18, 14, 16, 20, 32}},
           {{Z::NormalZombie, Z::ConeZombie, Z::PaperZombie, Z::BucketZombie, Z::Polevaulter, Z::PaperZombie,
             Z::LadderZombie, Z::DoorAndCone}}});
}

void LV10027(LV& lv) {
    lv.StartTime = lv.IsEasy ? 392 : 290;
    lv.LoadMapPrefabs = {Roof()};
    lv.BootyPlant = PlantType::Garlic;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "大蒜", "使吃它的僵尸换行");
    RoofMusic(lv);
    // Easy is the longer fight here, twelve waves against eleven, yet its budgets add up to less:
    // 137 against 147. Hard puts 42 into its last wave where easy puts 30. After big wave 7, easy
    // falls from 20 to 12 before it climbs again.
    Apply(lv,
          {50,
           {18, 24},
           {7, 11},
           {{1, 1, 2, 2, 6, 10, 12, 20, 12, 19, 22, 30}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::BungiZombie,
             Z::Polevaulter}}},
          {75,
           {16, 22},
           {6, 10},
           {{1, 2, 2, 4, 6, 12, 20, 12, 22, 24, 42}},
           {{Z::NormalZombie, Z::ConeZombie, Z::PaperZombie, Z::BucketZombie, Z::Polevaulter,
             Z::BlackFootball, Z::BungiZombie}}});
}

void LV10028(LV& lv) {
    lv.StartTime = lv.IsEasy ? 437 : 312;
    lv.LoadMapPrefabs = {Roof()};
    lv.BootyPlant = PlantType::Tallnut;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "高坚果", "不会被跳过的坚实堡垒");
    RoofMusic(lv);
    // PogoZombie is in both pools, twice in hard's, in the level whose reward cannot be jumped
    // over. Hard's big waves 6 and 9 carry 22 and 28, with a drop to 12 right after the first.
    Apply(lv,
          {50,
           {18, 24},
           {7},
           {{1, 1, 2, 2, 6, 10, 12, 20}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::Polevaulter, Z::PogoZombie}}},
          {75,
           {16, 22},
           {6, 9},
           {{1, 2, 2, 4, 6, 12, 22, 12, 20, 28}},
           {{Z::NormalZombie, Z::ConeZombie, Z::PogoZombie, Z::BucketZombie, Z::Polevaulter,
             Z::FootballZombie, Z::PogoZombie, Z::BungiZombie}}});
}

void LV10029(LV& lv) {
    lv.StartTime = lv.IsEasy ? 454 : 369;
    // From here to the end of the chapter the roof is yard 1 and the yard before it yard 0. Each
    // Waves needs two budget lists and two pools in that order; swapped, the roof would get the
    // front yard's zombies.
    lv.LoadMapPrefabs = {FrontYard(), Roof()};
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewItem, "纸条", "大战将要到来");
    RoofMusic(lv);
    // An item reward is a picture and a hook, both set below the OnlyInfo return, so an
    // information-only load carries neither. Plant rewards are set above it.
    lv.BootySprite = Picture(&NormalSprite::ZombieNote);
    lv.BootyEvent = Hook::SeedSlotsAtLeast(9);
    // Hard is not a larger copy of easy. Its front yard budgets add up to 105 against 129, and the
    // highest of them, 20, comes at wave 7, just after big wave 6. Instead its pools bring in
    // kinds such as BucketZombie and BlackFootball, and it gives less sun and a setup pair of 8
    // and 12 against 16 and 20.
    Apply(lv,
          {150,
           {16, 20},
           {6, 11},
           {{1, 0, 2, 2, 4, 10, 14, 12, 18, 20, 16, 30}, {0, 2, 2, 2, 4, 6, 14, 10, 12, 16, 12, 20}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::DoorAndCone, Z::Polevaulter,
             Z::FootballZombie},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::PogoZombie, Z::Polevaulter,
             Z::DoorZombie}}},
          {100,
           {8, 12},
           {6, 11},
           {{1, 0, 2, 2, 4, 10, 10, 20, 10, 12, 18, 16}, {0, 2, 2, 2, 4, 6, 10, 16, 12, 16, 12, 16}},
           {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::Glissombie, Z::Polevaulter, Z::BlackFootball,
             Z::PaperZombie, Z::PogoZombie, Z::Glissombie},
            {Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::PaperZombie, Z::Polevaulter,
             Z::FootballZombie, Z::PogoZombie}}});
}

void LV10030(LV& lv) {
    lv.StartTime = lv.IsEasy ? 491 : 372;
    lv.LoadMapPrefabs = {BackYard(), Roof()};
    lv.BootyPlant = PlantType::Jalapeno;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "火爆辣椒", "消灭整行的敌人");
    RoofMusic(lv, true);
    // Both difficulties have thirteen waves, but easy marks two of them big (7 and 12) and hard
    // three (6, 9 and 12). Gargantuar is in hard's back yard pool only.
    Apply(lv,
          {150,
           {16, 20},
           {7, 12},
           {{1, 0, 2, 2, 4, 12, 14, 18, 12, 18, 22, 20, 34}, {0, 2, 2, 4, 4, 8, 12, 18, 10, 18, 22, 20, 28}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Polevaulter,
             Z::FootballZombie, Z::Glissombie},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::PogoZombie,
             Z::BungiZombie, Z::PaperZombie}}},
          {100,
           {8, 12},
           {6, 9, 12},
           {{1, 1, 4, 6, 8, 12, 18, 16, 20, 25, 20, 20, 42}, {1, 1, 4, 6, 8, 12, 18, 16, 20, 25, 18, 25, 42}},
           {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::Glissombie, Z::Polevaulter, Z::BlackFootball,
             Z::PaperZombie, Z::Gargantuar},
            {Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::PaperZombie, Z::Polevaulter,
             Z::FootballZombie, Z::PogoZombie, Z::BungiZombie, Z::DoorAndBucket}}});
    // This stands outside Apply, so it holds for both difficulties. The risers come at the big
    // waves, twice in easy and three times in hard, and their kinds are those set by WaterRisers,
    // not those of the yard pools.
    WaterRisers(lv, 4);
    // Yard 0 is the back yard: its gravestones stand on dry cells only.
    lv.StartAction = lv.IsEasy ? Hook::MoreGraveStones(0, 3, 6) : Hook::MoreGraveStones(0, 8, 5);
}

void LV10031(LV& lv) {
    lv.StartTime = lv.IsEasy ? 542 : 450;
    lv.LoadMapPrefabs = {FrontYard(), Roof()};
    lv.BootyPlant = PlantType::Umbrellaleaf;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "萝卜伞", "保护周围植物不被投石车伤害");
    RoofMusic(lv);
    // Easy opens on the roof alone: the front yard's first two budgets are 0, the roof's 1 and 2.
    // CatapultZombie enters the chapter here, in easy on the roof only, in hard on both yards.
    Apply(
        lv,
        {100,
         {16, 20},
         {7},
         {{0, 0, 2, 2, 4, 12, 14, 18}, {1, 2, 2, 4, 4, 8, 12, 18}},
         {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::DoorZombie, Z::Polevaulter, Z::FootballZombie},
          {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie,
           Z::CatapultZombie}}},
        {50,
         {8, 12},
         {6, 9},
         {{1, 1, 4, 6, 8, 12, 22, 16, 20, 28}, {1, 2, 4, 6, 8, 12, 18, 16, 22, 28}},
         {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter, Z::BlackFootball, Z::PaperZombie,
           Z::CatapultZombie},
          {Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::PaperZombie, Z::Polevaulter, Z::FootballZombie,
           Z::CatapultZombie}}});
}

void LV10032(LV& lv) {
    lv.StartTime = lv.IsEasy ? 620 : 563;
    lv.LoadMapPrefabs = {FrontYard(), Roof()};
    lv.BootyPlant = PlantType::Cornpult;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "玉米投手", "投掷玉米粒和黄油");
    RoofMusic(lv);
    // Each difficulty has two big waves, but easy's are 7 and 10 of eleven waves and hard's 6 and
    // 9 of ten, so the numbers cannot be copied from one to the other. Hard leans on the roof,
    // with 25 and 38 at its big waves against 22 and 30 in front.
    Apply(lv,
          {100,
           {16, 20},
           {7, 10},
           {{1, 2, 2, 2, 4, 12, 14, 18, 12, 16, 22}, {0, 1, 2, 4, 4, 8, 12, 18, 10, 15, 20}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::DoorZombie, Z::Polevaulter, Z::Glissombie,
             Z::CatapultZombie},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie,
             Z::CatapultZombie, Z::BungiZombie}}},
          {50,
           {8, 12},
           {6, 9},
           {{1, 1, 4, 6, 8, 12, 22, 16, 28, 30}, {1, 2, 4, 6, 8, 12, 25, 16, 22, 38}},
           {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter, Z::BlackFootball,
             Z::PaperZombie, Z::BungiZombie, Z::CatapultZombie},
            {Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::PaperZombie, Z::Polevaulter,
             Z::BlackFootball, Z::BungiZombie, Z::CatapultZombie, Z::PogoZombie}}});
}

void LV10033(LV& lv) {
    lv.StartTime = lv.IsEasy ? 674 : 592;
    lv.LoadMapPrefabs = {BackYard(), Roof()};
    lv.BootyPlant = PlantType::Heronsbill;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "太阳花", "生产少量阳光且不会被吃");
    RoofMusic(lv, true);
    // WaterRisers is not called although yard 0 is the back yard, so LV's own water settings stay.
    // Easy's last roof budget leaps from 12 to 32, with Gargantuar in the pool.
    Apply(
        lv,
        {100,
         {18, 20},
         {7},
         {{1, 2, 2, 2, 4, 12, 14, 18}, {0, 1, 2, 4, 4, 8, 12, 32}},
         {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::DoorZombie, Z::Polevaulter},
          {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::Gargantuar}}},
        {50,
         {15, 18},
         {6, 9},
         {{1, 2, 4, 6, 8, 12, 22, 16, 28, 30}, {2, 1, 4, 6, 8, 12, 22, 16, 22, 38}},
         {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter, Z::BlackFootball, Z::Gargantuar,
           Z::BungiZombie},
          {Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::PaperZombie, Z::Polevaulter, Z::Gargantuar,
           Z::GargantuarInjured, Z::CatapultZombie}}});
}

void LV10034(LV& lv) {
    lv.StartTime = lv.IsEasy ? 722 : 699;
    lv.LoadMapPrefabs = {BackYard(), Roof()};
    lv.HaveFog = true;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewItem, "奖杯", "沼泽关卡已开启");
    RoofMusic(lv, true);
    lv.BootySprite = Picture(&NormalSprite::Trophy);
    // The trophy is only a picture; this hook does the unlocking, so a new reward means changing
    // both.
    lv.BootyEvent = Hook::OpenSwamp();
    Apply(
        lv,
        {100,
         {16, 20},
         {6, 10},
         {{1, 2, 2, 2, 4, 12, 18, 10, 12, 16, 22}, {0, 1, 2, 4, 4, 8, 12, 12, 10, 15, 25}},
         {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::DoorZombie, Z::Polevaulter, Z::BalloonZombie},
          {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::Gargantuar}}},
        {50,
         {15, 20},
         {6, 9},
         {{1, 2, 4, 6, 8, 12, 22, 16, 28, 30}, {2, 2, 4, 6, 8, 12, 18, 16, 22, 35}},
         {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter, Z::Glissombie, Z::Gargantuar,
           Z::CatapultZombie, Z::BalloonZombie},
          {Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::PaperZombie, Z::Polevaulter,
           Z::GargantuarHelmet, Z::BungiZombie, Z::Gargantuar}}});
    WaterRisers(lv, 4);
    // Only yard 0, the back yard, gets fog hooks; the roof has none. The fog's arrival is tied to
    // the fight and not to the clock, so it comes even though the level starts near noon, at 12:02
    // in easy and 11:39 in hard.
    lv.MapOverAction = Hook::FogBuilt(0, lv.IsEasy ? 3 : 5);
    lv.StartAction = Hook::FogSlidesIn(0);
    // 06:07 is 1085 minutes after easy's start (718 to midnight, then 367) and 1108 after hard's.
    lv.AtMinute(367, Hook::FogLifts(0));  // the next game morning: the fight rarely lasts that long
}

void LV10035(LV& lv) {
    lv.StartTime = lv.IsEasy ? 762 : 739;
    lv.LoadMapPrefabs = {FrontYard(), Roof()};
    lv.BootyPlant = PlantType::Starfruit;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "杨桃", "朝五个方向发射发光的星星");
    RoofMusic(lv);
    // PogoZombie takes three of the six places in easy's roof pool and two of the seven in hard's.
    // VortelZombie is new to the chapter and stays on the front yard.
    Apply(lv,
          {150,
           {16, 20},
           {7},
           {{1, 0, 2, 2, 8, 12, 14, 25}, {0, 1, 2, 4, 4, 8, 12, 22}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::PogoZombie, Z::VortelZombie},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::PogoZombie, Z::PogoZombie, Z::PogoZombie}}},
          {100,
           {10, 15},
           {6, 9},
           {{1, 2, 4, 6, 8, 12, 22, 16, 22, 35}, {0, 2, 4, 6, 8, 12, 18, 16, 22, 40}},
           {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter, Z::PogoZombie, Z::PogoZombie,
             Z::BungiZombie, Z::VortelZombie},
            {Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter, Z::PogoZombie, Z::BungiZombie,
             Z::PogoZombie}}});
}

}  // namespace

// A new level needs a function above and a line here, since nothing else in this file refers to
// the functions.
LAWN_REGISTER_LEVEL(10026, LV10026)
LAWN_REGISTER_LEVEL(10027, LV10027)
LAWN_REGISTER_LEVEL(10028, LV10028)
LAWN_REGISTER_LEVEL(10029, LV10029)
LAWN_REGISTER_LEVEL(10030, LV10030)
LAWN_REGISTER_LEVEL(10031, LV10031)
LAWN_REGISTER_LEVEL(10032, LV10032)
LAWN_REGISTER_LEVEL(10033, LV10033)
LAWN_REGISTER_LEVEL(10034, LV10034)
LAWN_REGISTER_LEVEL(10035, LV10035)
