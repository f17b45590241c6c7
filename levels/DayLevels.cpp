// The first chapter of the first world: thirteen day levels on the front yard and on the back
// yard with its pool (1-10 uses both). Each script fills LV in two parts: the preview part
// (clock, yards, weather words, reward plant), then, unless only the preview is wanted, the award
// texts, music, reward picture and hooks, and the waves of the chosen difficulty.
#include "levels/LevelKit.h"

namespace {

using namespace levels;

// The plainest script and a pattern for the others. StartTime is a minute of the day, so 480 is
// 08:00. What a preview shows has to be set above the OnlyInfo test; what only a played level
// needs stays below it.
void LV10001(LV& lv) {
    lv.StartTime = 480;
    lv.LoadMapPrefabs = {FrontYard()};
    lv.BootyPlant = PlantType::WallNut;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "坚果", " 阻挡僵尸的前进，\n并保护你的其他植物");
    // Two tables go in, the lighter one first: its number row adds up to 34, the second one's to
    // 52. In each table of this file the third list ends with the last index of the number row,
    // counted from 0: seven numbers go with 6, eight with 7. Lengthen a row and that list has to
    // follow to keep the pattern.
    Apply(
        lv,
        {50, {20, 22}, {6}, {{1, 1, 2, 4, 6, 8, 12}}, {{Z::NormalZombie, Z::NormalZombie, Z::NormalZombie}}},
        {50,
         {15, 18},
         {7},
         {{1, 1, 4, 6, 6, 8, 10, 16}},
         {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie}}});
}

void LV10002(LV& lv) {
    lv.StartTime = 500;
    lv.LoadMapPrefabs = {FrontYard()};
    lv.BootyPlant = PlantType::PotatoMine;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "土豆雷", "接触就会爆炸，\n但是需要一段时间准备");
    // The third list has two entries here, 5 and 8. In the first row they point at 12, a peak
    // between 6 and 10, and at the closing 20; in the second, at 18 and 30.
    Apply(lv,
          {50,
           {20, 22},
           {5, 8},
           {{1, 1, 2, 3, 6, 12, 10, 10, 20}},
           {{Z::NormalZombie, Z::NormalZombie, Z::NormalZombie, Z::ConeZombie}}},
          {50,
           {16, 18},
           {5, 8},
           {{2, 2, 3, 3, 4, 18, 12, 16, 30}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie}}});
}

void LV10003(LV& lv) {
    lv.StartTime = 520;
    lv.LoadMapPrefabs = {FrontYard()};
    // Set above the OnlyInfo test so that a preview has it too; the rain hook matters only to a
    // played level and is set last.
    lv.HaveRain = true;
    lv.BootyPlant = PlantType::Lilypad;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "荷叶", "使你将非水生植物种在上面");
    Apply(
        lv,
        {50,
         {20, 24},
         {6, 10},
         {{1, 1, 2, 2, 4, 8, 15, 10, 16, 18, 23}},
         {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter}}},
        {50,
         {16, 18},
         {6, 10},
         {{1, 2, 3, 4, 6, 12, 22, 16, 15, 22, 32}},
         {{Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter, Z::Polevaulter}}});
    lv.MapOverAction = Hook::RainAtOnce(2);
}

// The reward is no plant, so BootyPlant is not set here and a preview returns with only the clock
// and the yard filled in.
void LV10004(LV& lv) {
    lv.StartTime = 540;
    lv.LoadMapPrefabs = {BackYard()};
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewItem, "铲子", "让你可以铲掉一株植物，\n为别的植物腾出空间");
    PoolMusic(lv);
    lv.BootySprite = Picture(&NormalSprite::Shovel);
    lv.BootyEvent = Hook::UnlockShovel();
    Apply(lv,
          {50,
           {20, 22},
           {7},
           {{1, 1, 2, 2, 4, 8, 16, 25}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie}}},
          {50,
           {12, 14},
           {7},
           {{2, 2, 4, 6, 8, 12, 25, 35}},
           {{Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter}}});
}

void LV10005(LV& lv) {
    // The two difficulties start apart: 550 is 09:10, 570 is 09:30. IsEasy must therefore be set
    // before the script runs, for a preview too.
    lv.StartTime = lv.IsEasy ? 550 : 570;
    lv.LoadMapPrefabs = {FrontYard()};
    lv.BootyPlant = PlantType::Repeater;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "双发射手", "一次发射两颗豌豆");
    Apply(lv,
          {50,
           {16, 20},
           {5, 10},
           {{1, 1, 2, 2, 6, 15, 8, 12, 18, 20, 30}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::Polevaulter}}},
          {50,
           {8, 12},
           {5, 10},
           {{1, 2, 3, 4, 6, 25, 15, 20, 20, 25, 35}},
           {{Z::NormalZombie, Z::ConeZombie, Z::Polevaulter, Z::BucketZombie, Z::Polevaulter,
             Z::FootballZombie}}});
}

void LV10006(LV& lv) {
    lv.StartTime = lv.IsEasy ? 740 : 800;
    lv.LoadMapPrefabs = {BackYard()};
    lv.HaveRain = true;
    lv.BootyPlant = PlantType::Tanglekelp;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "缠绕海草", "可以将僵尸直接拖入水底");
    PoolMusic(lv);
    Apply(
        lv,
        {150,
         {16, 20},
         {7},
         {{1, 1, 2, 2, 4, 8, 12, 18}},
         {{Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter}}},
        {100,
         {8, 12},
         {5, 8},
         {{1, 2, 4, 6, 8, 22, 15, 25, 32}},
         {{Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter, Z::Polevaulter}}});
    lv.MapOverAction = Hook::RainAtOnce(8);
    // The minute is a time of day, not a delay, so it is tied to StartTime: 740 to 982 is 242
    // minutes of game clock on easy, 800 to 1092 is 292 otherwise. Move a start time and this has
    // to move with it to keep the span.
    lv.AtMinute(lv.IsEasy ? 982 : 1092, Hook::RainFades(0));
}

void LV10007(LV& lv) {
    lv.StartTime = lv.IsEasy ? 570 : 660;
    lv.LoadMapPrefabs = {BackYard()};
    lv.BootyPlant = PlantType::Spike;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "地刺", "扎破轮胎并伤害踩在上面的僵尸");
    PoolMusic(lv);
    // The first number rises from 100 to 150 here, while in LV10006 it falls from 150 to 100, so
    // neither table's value can be derived from the other's.
    Apply(
        lv,
        {100,
         {20, 22},
         {9},
         {{1, 1, 2, 2, 4, 10, 14, 12, 16, 24}},
         {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::Glissombie}}},
        {150,
         {18, 22},
         {5, 10},
         {{1, 2, 2, 4, 8, 16, 12, 15, 20, 20, 38}},
         {{Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter, Z::Glissombie}}});
}

void LV10008(LV& lv) {
    lv.StartTime = lv.IsEasy ? 590 : 720;
    lv.LoadMapPrefabs = {BackYard()};
    lv.BootyPlant = PlantType::Coffeebean;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "咖啡豆", "将它种在植物上来唤醒植物");
    PoolMusic(lv);
    // The second row has thirteen numbers against ten, so its third list gains a 12 after the 5
    // and 9 that both tables share.
    Apply(lv,
          {50,
           {16, 20},
           {5, 9},
           {{1, 1, 2, 2, 6, 18, 10, 16, 18, 28}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter,
             Z::Glissombie}}},
          {50,
           {8, 12},
           {5, 9, 12},
           {{1, 2, 4, 6, 8, 18, 12, 16, 18, 28, 18, 25, 35}},
           {{Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter, Z::Glissombie,
             Z::FootballZombie}}});
}

// Gives an item like LV10004: BootyPlant stays unset, and the picture and the event are filled in
// only after a preview has returned.
void LV10009(LV& lv) {
    lv.StartTime = lv.IsEasy ? 720 : 900;
    lv.LoadMapPrefabs = {BackYard()};
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewItem, "纸条", "双面夹击！");
    PoolMusic(lv);
    lv.BootySprite = Picture(&NormalSprite::ZombieNote);
    lv.BootyEvent = Hook::SeedSlotsAtLeast(7);
    Apply(lv,
          {50,
           {16, 20},
           {5, 8},
           {{1, 1, 1, 2, 8, 16, 18, 22, 35}},
           {{Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter,
             Z::FootballZombie}}},
          {50,
           {8, 12},
           {5, 8},
           {{1, 2, 4, 6, 8, 18, 20, 25, 45}},
           {{Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter, Z::Glissombie,
             Z::FootballZombie}}});
}

void LV10010(LV& lv) {
    lv.StartTime = lv.IsEasy ? 960 : 1080;
    lv.LoadMapPrefabs = {FrontYard(), BackYard()};
    lv.HaveRain = true;
    lv.BootyPlant = PlantType::Cherry;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "樱桃炸弹", "炸死一个区域内的全部僵尸");
    lv.dayBgm = AudioConf::Get().PoolDayTune;
    // With two yards loaded, each table carries two number rows and two zombie lists where the
    // other levels carry one. Both rows of a table have nine numbers, matching the single list {5,
    // 8} they share.
    Apply(lv,
          {150,
           {16, 20},
           {5, 8},
           {{0, 1, 1, 2, 4, 12, 8, 12, 22}, {1, 1, 2, 3, 4, 10, 10, 14, 22}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie,
             Z::FootballZombie}}},
          {100,
           {8, 12},
           {5, 8},
           {{1, 1, 4, 6, 8, 18, 18, 25, 38}, {1, 2, 2, 4, 4, 15, 10, 20, 36}},
           {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::BucketZombie, Z::Polevaulter,
             Z::FootballZombie},
            {Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::PaperZombie, Z::Glissombie,
             Z::FootballZombie}}});
    if (lv.IsEasy) {
        lv.MapOverAction = Hook::RainAtOnce(5);
        lv.AtMinute(1352, Hook::RainFades(0));
    } else {
        lv.MapOverAction = Hook::RainAtOnce(8);
        // Counted from 1080, that is 360 minutes to midnight and 12 more, 372 in all. A plain sum
        // would give 1452, which is no minute of the day, as those end at 1439.
        lv.AtMinute(12, Hook::RainFades(0));  // 00:12, after the clock has passed midnight
    }
}

void LV10011(LV& lv) {
    lv.StartTime = lv.IsEasy ? 900 : 1140;
    lv.LoadMapPrefabs = {FrontYard()};
    lv.BootyPlant = PlantType::SunShroom;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "阳光菇", "开始提供少量阳光\n一段时间后提供大量阳光");
    Apply(lv,
          {50,
           {16, 20},
           {8},
           {{1, 1, 2, 2, 6, 10, 12, 16, 24}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter,
             Z::PaperZombie}}},
          {75,
           {8, 12},
           {5, 9},
           {{2, 2, 4, 4, 6, 18, 12, 16, 18, 28}},
           {{Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter, Z::PaperZombie,
             Z::FootballZombie}}});
}

void LV10012(LV& lv) {
    lv.StartTime = lv.IsEasy ? 1010 : 1200;
    lv.LoadMapPrefabs = {BackYard()};
    lv.BootyPlant = PlantType::PuffShroom;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "小喷菇", "免费种植，但是射程很近。");
    PoolMusic(lv);
    // The first table lists 6 and 9, not 5 and 9: its peak of 16 is the seventh number, while the
    // 18 of the second row is the sixth.
    Apply(lv,
          {50,
           {16, 20},
           {6, 9},
           {{1, 1, 2, 2, 6, 10, 16, 12, 18, 24}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie,
             Z::FootballZombie, Z::PaperZombie}}},
          {75,
           {16, 22},
           {5, 9, 12},
           {{2, 2, 4, 4, 6, 18, 12, 16, 18, 28, 20, 24, 32}},
           {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::BucketZombie, Z::Polevaulter, Z::PaperZombie,
             Z::FootballZombie}}});
}

void LV10013(LV& lv) {
    // Start times need not grow from level to level: on easy this one moves on from 16:50 to
    // 18:00, otherwise it goes back from 20:00 to 19:00.
    lv.StartTime = lv.IsEasy ? 1080 : 1140;
    lv.LoadMapPrefabs = {FrontYard()};
    lv.BootyPlant = PlantType::FumeShroom;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "大喷菇", "喷射可以穿过门板的气液。");
    // The first number row equals that of LV10011, but each level writes out its own tables, so a
    // change to one does not reach the other.
    Apply(lv,
          {50,
           {18, 24},
           {8},
           {{1, 1, 2, 2, 6, 10, 12, 16, 24}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie,
             Z::PaperZombie}}},
          {75,
           {16, 22},
           {5, 9},
           {{2, 2, 2, 4, 6, 18, 12, 16, 24, 32}},
           {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::BucketZombie, Z::Polevaulter, Z::PaperZombie,
             Z::DoorZombie}}});
}

}  // namespace

// The scripts sit in an unnamed namespace, so no other file can call them by name; these lines tie
// each level number to its function. A new script without its line here is never run.
LAWN_REGISTER_LEVEL(10001, LV10001)
LAWN_REGISTER_LEVEL(10002, LV10002)
LAWN_REGISTER_LEVEL(10003, LV10003)
LAWN_REGISTER_LEVEL(10004, LV10004)
LAWN_REGISTER_LEVEL(10005, LV10005)
LAWN_REGISTER_LEVEL(10006, LV10006)
LAWN_REGISTER_LEVEL(10007, LV10007)
LAWN_REGISTER_LEVEL(10008, LV10008)
LAWN_REGISTER_LEVEL(10009, LV10009)
LAWN_REGISTER_LEVEL(10010, LV10010)
LAWN_REGISTER_LEVEL(10011, LV10011)
LAWN_REGISTER_LEVEL(10012, LV10012)
LAWN_REGISTER_LEVEL(10013, LV10013)
