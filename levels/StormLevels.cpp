// The first world's last chapter, levels 1-36 to 1-43: evenings and nights on two yards and, in
// 1-40, on all three at once. 1-36 is fought in heavy rain and 1-37 in rain that turns into a
// thunderstorm; 1-38, 1-39 and 1-43 fog the back or front yard (1-39 and 1-43 raise gravestones
// in it as the fog comes), 1-40 hard fogs both lower yards; 1-41 falls in snow that deepens late
// in the evening, and 1-42 has no weather at all.
#include "levels/LevelKit.h"

namespace {

using namespace levels;

// Sets both tunes on each call, with no switch for the night one. 1-38 and 1-39 use it; 1-42 has
// the same two yards but leaves LV's tunes alone.
void RoofMusic(LV& lv) {
    lv.dayBgm = AudioConf::Get().RoofDayTune;
    lv.nightBgm = AudioConf::Get().FogNightTune;
}

// The rain has two parts: the flag above the OnlyInfo return, which an information-only load sees
// too, and the hook at the end, which brings the rain itself. The front yard is yard 0 and the
// back yard yard 1, and both lists in Waves keep that order.
void LV10036(LV& lv) {
    // In minutes of the game day, 830 is 13:50 and 720 is noon. Easy starts later than hard in
    // each level of this chapter.
    lv.StartTime = lv.IsEasy ? 830 : 720;
    lv.LoadMapPrefabs = {FrontYard(), BackYard()};
    lv.HaveRain = true;
    lv.BootyPlant = PlantType::Pumpkin;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "南瓜头", "可以用来保护其他植物");
    lv.nightBgm = AudioConf::Get().FogNightTune;
    // Easy has eleven waves with big ones at 6 and 10, hard thirteen with 6, 9 and 12. After
    // hard's second big wave the front yard's budget falls from 28 to 15, then climbs to 25 and
    // 40. Hard's back yard has GargantuarHelmet where easy has GargantuarInjured.
    Apply(
        lv,
        {100,
         {16, 20},
         {6, 10},
         {{1, 0, 2, 2, 4, 12, 18, 12, 12, 10, 22}, {0, 1, 2, 4, 4, 8, 16, 12, 10, 15, 20}},
         {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter, Z::VortelZombie},
          {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter, Z::Glissombie,
           Z::GargantuarInjured}}},
        {75,
         {10, 15},
         {6, 9, 12},
         {{0, 2, 4, 6, 8, 12, 22, 16, 22, 28, 15, 25, 40}, {1, 2, 4, 6, 8, 12, 18, 16, 22, 30, 15, 25, 35}},
         {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter, Z::Gargantuar,
           Z::PaperZombie, Z::DiggerZombie, Z::VortelZombie},
          {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::Polevaulter, Z::Glissombie,
           Z::GargantuarHelmet, Z::CatapultZombie, Z::VortelZombie}}});
    // Apply chooses only what is in Waves, so a difference in the risers needs its own test. In
    // easy the call is skipped and LV's own water settings stay.
    if (!lv.IsEasy) WaterRisers(lv, 4);
    // The rain is at 10 from the beginning, and no timed hook changes it later.
    lv.MapOverAction = Hook::RainAtOnce(10);
}

void LV10037(LV& lv) {
    lv.StartTime = lv.IsEasy ? 1020 : 912;
    lv.LoadMapPrefabs = {FrontYard(), BackYard()};
    lv.HaveRain = true;
    // Set from the outset although the thunder itself waits for the evening hook, so an
    // information-only load knows of both rain and thunder.
    lv.HaveThunder = true;
    lv.BootyPlant = PlantType::Clematis;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "铁线莲", "大范围吸收雷电");
    lv.dayBgm = AudioConf::Get().PoolDayTune;
    // Easy has a single big wave, the last of nine; hard has ten waves with big ones at 6 and 9.
    // Hard's last budgets are 35 and 40 against easy's 18 and 22, and it starts with half the sun.
    Apply(lv,
          {100,
           {16, 20},
           {8},
           {{1, 0, 2, 2, 4, 12, 14, 14, 18}, {0, 1, 2, 4, 4, 8, 12, 18, 22}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Polevaulter},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie}}},
          {50,
           {10, 15},
           {6, 9},
           {{1, 2, 4, 6, 8, 12, 22, 16, 22, 35}, {0, 2, 4, 6, 8, 12, 18, 16, 22, 40}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Polevaulter,
             Z::BalloonZombie},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Gargantuar,
             Z::CatapultZombie}}});
    WaterRisers(lv, 4);
    // The rain begins at 3. The evening hook takes it to 10, the figure 1-36 has throughout, and
    // turns the thunder on in the same Then. Easy waits 230 minutes for that (17:00 to 20:50),
    // hard 188 (15:12 to 18:20).
    lv.MapOverAction = Hook::RainAtOnce(3);
    // The storm comes in the evening: later in easy, which starts later too.
    lv.AtMinute(lv.IsEasy ? 1250 : 1100, Hook::Then({Hook::RainFades(10), Hook::ThunderOn()}));
}

void LV10038(LV& lv) {
    lv.StartTime = lv.IsEasy ? 1021 : 915;
    lv.LoadMapPrefabs = {BackYard(), Roof()};
    lv.HaveFog = true;
    lv.BootyPlant = PlantType::Magnetshroom;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "磁力菇", "吸取僵尸的金属装备");
    RoofMusic(lv);
    // The back yard's pool is the same in both difficulties, and hard's roof adds only Gargantuar
    // to easy's. What sets hard apart is mainly the budgets, with last waves of 35 and 40 against
    // 18 and 22, and the second big wave. JackboxZombie, new to the chapter, is in all four pools.
    Apply(lv,
          {100,
           {16, 20},
           {7},
           {{1, 0, 2, 2, 4, 12, 14, 18}, {0, 1, 2, 4, 4, 8, 12, 22}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Polevaulter,
             Z::JackboxZombie},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie,
             Z::JackboxZombie, Z::Glissombie}}},
          {50,
           {10, 15},
           {6, 9},
           {{1, 2, 4, 6, 8, 12, 22, 16, 22, 35}, {0, 2, 4, 6, 8, 12, 22, 16, 22, 40}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Polevaulter,
             Z::JackboxZombie},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie,
             Z::JackboxZombie, Z::Glissombie, Z::Gargantuar}}});
    // Only the back yard is fogged; the roof stays clear.
    lv.MapOverAction = Hook::FogBuilt(0, lv.IsEasy ? 3 : 6);
    lv.StartAction = Hook::FogSlidesIn(0);
    // 06:07 in easy and 06:15 in hard, both on the next game day: 786 and 900 minutes after the
    // start.
    lv.AtMinute(lv.IsEasy ? 367 : 375, Hook::FogLifts(0));
}

void LV10039(LV& lv) {
    lv.StartTime = lv.IsEasy ? 1045 : 930;
    lv.LoadMapPrefabs = {BackYard(), Roof()};
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewItem, "纸条", "规模更大的战斗即将来袭");
    // This note is a picture only: no BootyEvent goes with it, unlike the notes of 1-19 and 1-29,
    // which set the seed slots.
    lv.BootySprite = Picture(&NormalSprite::ZombieNote);
    RoofMusic(lv);
    // Easy gives the roof a twelfth budget (34) that no wave spends: the battle has the back
    // yard's eleven waves.
    Apply(lv,
          {100,
           {16, 20},
           {6, 10},
           {{1, 0, 2, 2, 4, 12, 14, 18, 12, 18, 28}, {0, 1, 2, 4, 4, 8, 12, 22, 17, 20, 12, 34}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Polevaulter,
             Z::JackboxZombie},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie,
             Z::JackboxZombie, Z::Glissombie, Z::GargantuarInjured}}},
          {50,
           {10, 15},
           {6, 10},
           {{1, 2, 4, 6, 8, 12, 22, 16, 22, 28, 45}, {0, 2, 4, 6, 8, 12, 18, 16, 22, 28, 38}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Polevaulter,
             Z::JackboxZombie, Z::Gargantuar},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie,
             Z::JackboxZombie, Z::Glissombie, Z::Gargantuar}}});
    // Both difficulties have big waves 6 and 10, so the risers come twice in either.
    WaterRisers(lv, 4);
    // The fog and the gravestones are the back yard's (yard 0): stones on its dry cells only.
    lv.MapOverAction = Hook::FogBuilt(0, lv.IsEasy ? 5 : 6);
    // StartAction holds a single hook, so the fog and the gravestones share one Then, and only the
    // gravestone part depends on the difficulty.
    lv.StartAction = Hook::Then(
        {Hook::FogSlidesIn(0), lv.IsEasy ? Hook::MoreGraveStones(0, 4, 6) : Hook::MoreGraveStones(0, 8, 5)});
    // 05:43 in easy and 05:53 in hard, so the fog goes before six here, while in 1-38 it stays
    // until after six.
    lv.AtMinute(lv.IsEasy ? 343 : 353, Hook::FogLifts(0));
}

void LV10040(LV& lv) {
    lv.StartTime = lv.IsEasy ? 1048 : 947;
    // Three yards make three budget lists and three pools in each Waves: front yard 0, back yard
    // 1, roof 2. The fog hooks below use the same numbers.
    lv.LoadMapPrefabs = {FrontYard(), BackYard(), Roof()};
    lv.BootyPlant = PlantType::DoomShroom;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "毁灭菇", "摧毁大范围的僵尸");
    // The yards' budgets count separately, so a wave's whole weight is their sum: the last one has
    // 22 + 18 + 22 = 62 in easy and 45 + 35 + 30 = 110 in hard. No tune is set, so LV keeps its
    // own.
    Apply(lv,
          {100,
           {16, 20},
           {7},
           {{1, 1, 2, 2, 4, 12, 14, 22}, {1, 0, 1, 2, 4, 12, 14, 18}, {0, 1, 2, 4, 4, 8, 12, 22}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Polevaulter},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Polevaulter,
             Z::Glissombie},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie,
             Z::CatapultZombie}}},
          {50,
           {10, 15},
           {6, 9},
           {{1, 2, 4, 6, 8, 12, 22, 16, 22, 45},
            {1, 2, 4, 6, 8, 12, 22, 16, 22, 35},
            {0, 2, 4, 6, 8, 12, 18, 16, 22, 30}},
           {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Polevaulter,
             Z::GargantuarInjured, Z::FootballZombie},
            {Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Polevaulter, Z::Glissombie,
             Z::Gargantuar},
            {Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::CatapultZombie,
             Z::BlackFootball, Z::Gargantuar}}});
    // Easy has no hook at all; hard fogs the two lower yards (the roof stays clear).
    if (!lv.IsEasy) {
        // Both yards have to appear in all three steps, building, sliding in and lifting; a yard
        // left out of one would miss that stage. Each Then is needed because the two action fields
        // hold one hook each.
        lv.MapOverAction = Hook::Then({Hook::FogBuilt(0, 3), Hook::FogBuilt(1, 5)});
        lv.StartAction = Hook::Then({Hook::FogSlidesIn(0), Hook::FogSlidesIn(1)});
        // 06:29 of the next game day, 882 minutes after hard's start at 15:47.
        lv.AtMinute(389, Hook::Then({Hook::FogLifts(0), Hook::FogLifts(1)}));
    }
}

void LV10041(LV& lv) {
    lv.StartTime = lv.IsEasy ? 1100 : 950;
    lv.LoadMapPrefabs = {FrontYard(), BackYard()};
    lv.HaveSnow = true;
    lv.BootyPlant = PlantType::SnowPea;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "寒冰射手", "降低僵尸移动速度");
    lv.nightBgm = AudioConf::Get().FogNightTune;
    Apply(
        lv,
        {75,
         {16, 20},
         {7},
         {{1, 0, 2, 2, 4, 12, 14, 18}, {0, 1, 2, 4, 4, 8, 12, 22}},
         {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie},
          {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorAndCone}}},
        {50,
         {10, 15},
         {6, 9},
         {{1, 2, 4, 6, 8, 12, 22, 16, 22, 35}, {1, 2, 4, 6, 8, 12, 18, 16, 22, 35}},
         {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorAndBucket, Z::Polevaulter, Z::Gargantuar},
          {Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::PaperZombie, Z::Glissombie}}});
    lv.MapOverAction = Hook::SnowAtOnce(2);
    // In spite of its name this hook deepens the snow, from 2 to 4 in easy and to 7 in hard. The
    // clock time, 21:40, is the same for both, but the wait is not: 200 minutes from easy's 18:20,
    // 350 from hard's 15:50.
    lv.AtMinute(1300, Hook::SnowFades(lv.IsEasy ? 4 : 7));
}

// Beyond the start time, yards, reward, text and waves this level sets nothing, so weather, music
// and hooks stay as LV has them.
void LV10042(LV& lv) {
    lv.StartTime = lv.IsEasy ? 1165 : 970;
    lv.LoadMapPrefabs = {BackYard(), Roof()};
    lv.BootyPlant = PlantType::Blover;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "三叶草", "吹走浓雾且推动僵尸");
    // Hard's last roof budget is 45 against easy's 22, and its one extra early big wave is number
    // 6 of ten. LadderZombie is in the roof pool of both.
    Apply(lv,
          {100,
           {16, 20},
           {7},
           {{1, 0, 2, 2, 4, 12, 14, 18}, {0, 1, 2, 4, 4, 8, 12, 22}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorAndBucket,
             Z::FootballZombie},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorAndCone,
             Z::LadderZombie}}},
          {50,
           {10, 15},
           {6, 9},
           {{1, 2, 4, 6, 8, 12, 22, 16, 26, 35}, {0, 2, 4, 6, 8, 12, 18, 16, 28, 45}},
           {{Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorAndBucket, Z::Polevaulter,
             Z::BlackFootball, Z::BalloonZombie, Z::Glissombie},
            {Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorAndBucket, Z::LadderZombie,
             Z::Gargantuar, Z::JackboxZombie}}});
}

void LV10043(LV& lv) {
    // 17:25 and 15:30, the same as in 1-39: the clock steps back after 1-42 instead of moving on.
    lv.StartTime = lv.IsEasy ? 1045 : 930;
    lv.LoadMapPrefabs = {FrontYard(), BackYard()};
    lv.HaveFog = true;
    lv.BootyPlant = PlantType::HypnoShroom;
    if (lv.OnlyInfo) return;
    lv.LoadText(kNewPlant, "魅惑菇", "让一只僵尸为你作战");
    // Easy is one wave longer, eleven against ten. Both end on 35 in the front yard; hard differs
    // in the back yard, with 45 against 28.
    Apply(lv,
          {100,
           {16, 20},
           {6, 10},
           {{1, 0, 2, 2, 4, 12, 18, 12, 12, 18, 35}, {0, 1, 2, 4, 4, 8, 12, 12, 12, 20, 28}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Polevaulter,
             Z::LadderZombie, Z::BlackFootball},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorAndCone,
             Z::LadderZombie, Z::Glissombie, Z::Gargantuar, Z::VortelZombie}}},
          {50,
           {10, 15},
           {6, 9},
           {{1, 2, 4, 6, 8, 12, 22, 16, 22, 35}, {0, 1, 2, 6, 8, 12, 18, 16, 22, 45}},
           {{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorZombie, Z::Polevaulter,
             Z::JackboxZombie, Z::LadderZombie, Z::DiggerZombie},
            {Z::NormalZombie, Z::NormalZombie, Z::ConeZombie, Z::BucketZombie, Z::DoorAndBucket,
             Z::Polevaulter, Z::JackboxZombie, Z::Glissombie, Z::Gargantuar, Z::LadderZombie, Z::DiggerZombie,
             Z::VortelZombie}}});
    // WaterRisers takes no yard number, so it needs no change for the back yard being yard 1.
    WaterRisers(lv, 4);
    // Both yards are fogged and lift together; the gravestones rise in the fogged front yard.
    if (lv.IsEasy) {
        // Only the front yard's figure depends on the difficulty, 5 here and 7 in hard; the back
        // yard has 3 in both.
        lv.MapOverAction = Hook::Then({Hook::FogBuilt(0, 5), Hook::FogBuilt(1, 3)});
        lv.StartAction =
            Hook::Then({Hook::FogSlidesIn(0), Hook::FogSlidesIn(1), Hook::MoreGraveStones(0, 6, 6)});
        // 05:49; hard's fog lifts at 05:57. One Then clears both yards in the same minute.
        lv.AtMinute(349, Hook::Then({Hook::FogLifts(0), Hook::FogLifts(1)}));
    } else {
        lv.MapOverAction = Hook::Then({Hook::FogBuilt(0, 7), Hook::FogBuilt(1, 3)});
        lv.StartAction =
            Hook::Then({Hook::FogSlidesIn(0), Hook::FogSlidesIn(1), Hook::MoreGraveStones(0, 8, 5)});
        lv.AtMinute(357, Hook::Then({Hook::FogLifts(0), Hook::FogLifts(1)}));
    }
}

}  // namespace

// Each number must stay paired with its own function, 10036 with LV10036 for level 1-36, or a
// level would load another one's yards and waves.
LAWN_REGISTER_LEVEL(10036, LV10036)
LAWN_REGISTER_LEVEL(10037, LV10037)
LAWN_REGISTER_LEVEL(10038, LV10038)
LAWN_REGISTER_LEVEL(10039, LV10039)
LAWN_REGISTER_LEVEL(10040, LV10040)
LAWN_REGISTER_LEVEL(10041, LV10041)
LAWN_REGISTER_LEVEL(10042, LV10042)
LAWN_REGISTER_LEVEL(10043, LV10043)
