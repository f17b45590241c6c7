// The swamp world, levels 2-1 to 2-20, on the swamp front (stepped lanes, its totem raining
// suns for kill streaks) and the back swamp (its tomb swallowing the suns left lying), one of
// them or both (the front as yard 0). The swamp zombies come in step by step: the straw hats,
// buckets and doors of 2-1, the stools of 2-2, the ghosts of 2-6, the crocodiles of 2-8, the
// swamp giants of 2-11 and their blue-eyed kin of 2-17. Every level pays a money bag on its
// first clear but the two notes (2-9, 2-19); 2-20 closes the world, and its award screen leads
// back to the start scene (the swamp stone counts 20 levels).
#include "levels/LevelKit.h"

namespace {

using namespace levels;

// The config is looked up when a level function runs. A namespace-scope copy would be taken during
// static initialisation, whose order across translation units C++ leaves open.
TemplateRef FrontSwamp() { return GameConf::Get().FrontSwamp; }
TemplateRef BackSwamp() { return GameConf::Get().BackSwamp; }

// Sets the day and the night track together, since a level's clock can run from one into the
// other. Callers run it after the OnlyInfo return, so an info-only pass never touches the audio
// config.
void SwampMusic(LV& lv) {
    lv.dayBgm = AudioConf::Get().SwampDay;
    lv.nightBgm = AudioConf::Get().SwampNight;
}

// The money bag: its award words and picture, and the money of the first clear (later clears
// pay the reward's usual bag).
void MoneyBag(LV& lv, int firstClearMoney) {
    lv.LoadText("你获得了一些钱!", "金币袋", "袋中的钱币已存入你的手中");
    lv.BootySprite = Picture(&NormalSprite::MoneyBag);
    // The amount goes into the hook when the level is set up. It is 500 in the early levels, 600
    // in LV20013, and 1500 in LV20010 and in the money levels from LV20014 on.
    lv.FirstBootyEvent = Hook::AddMoney(firstClearMoney);
}

// A note: its words and picture, no money.
void Note(LV& lv, const char* content) {
    // FirstBootyEvent is left as it came in, which is what sets a note apart from MoneyBag.
    lv.LoadText(kNewItem, "纸条", content);
    lv.BootySprite = Picture(&NormalSprite::ZombieNote);
}

// The big waves' fixed groups of the swamp: the flag swamp zombie with four straw hats, and the
// hard levels' group led by the bucket flag, which no zombie class plays (the factory logs it
// and the other four come), closed by a bucket or a fourth straw hat.
const std::vector<ZombieType> kFlagGroup = LV::Pool({{Z::FlagSwampZombie}, LV::Times(Z::SwampNormal, 4)});
// These vectors are built by dynamic initialisation, which runs top to bottom within a translation
// unit, so they exist before anything the registration lines at the end of the file set up.
const std::vector<ZombieType> kBucketFlagGroup =
    LV::Pool({{Z::FlagBucketSwampZombie}, LV::Times(Z::SwampNormal, 3), {Z::SwampBucket}});
const std::vector<ZombieType> kBucketFlagFour =
    LV::Pool({{Z::FlagBucketSwampZombie}, LV::Times(Z::SwampNormal, 4)});

// IsEasy must already hold the player's choice when the level function runs, because the group is
// picked here once. Levels that want the same group on both settings pass it twice.
void Fixed(LV& lv, const std::vector<ZombieType>& easy, const std::vector<ZombieType>& hard) {
    lv.BigWaveFixedZombie = lv.IsEasy ? easy : hard;
}

// At each big wave four straw hats, buckets or stools rise from each yard's open water.
void SwampRisers(LV& lv) {
    // The number counts per yard: a one-yard level gets 4 risers at a big wave, while a two-yard
    // one such as LV20010 gets 4 in each, 8 together.
    lv.WaterZombieNum = 4;
    lv.WaterZombie = {Z::SwampNormal, Z::SwampBucket, Z::StoolZombie};
}

// The shape the levels here share: facts for the level's description first, then the OnlyInfo
// return, then the reward, the waves and the hooks. The order matters, because a caller that wants
// just the description sets OnlyInfo and gets nothing from below the return.
void LV20001(LV& lv) {
    // Minutes since midnight, so 900 is 15:00.
    lv.StartTime = 900;
    lv.LoadMapPrefabs = {FrontSwamp()};
    // Whatever the level selector has to show must be set above this line, which goes for the
    // weather flags of later levels too.
    if (lv.OnlyInfo) return;
    MoneyBag(lv, 500);
    SwampMusic(lv);
    // Times repeats a kind and Pool joins the parts into one list, so straw hats fill 3 of the 5
    // entries here. Adding a kind to the second part lowers their share.
    const auto pool = LV::Pool({LV::Times(Z::SwampNormal, 3), {Z::SwampBucket, Z::SwampDoor}});
    // The first set has the lower counts, matching the easy-then-hard order of Fixed. The marks
    // {4, 6} are positions in the count list from 0: they hold 18 and 20 in the first set, 22 and
    // 28 in the second. In each level the last mark is the list's last position, so lengthening a
    // list means moving that mark as well.
    Apply(lv, {100, {15, 18}, {4, 6}, {{1, 1, 3, 6, 18, 12, 20}}, {pool}},
          {100, {15, 18}, {4, 6}, {{1, 2, 4, 8, 22, 18, 28}}, {pool}});
    Fixed(lv, kFlagGroup, kFlagGroup);
}

void LV20002(LV& lv) {
    lv.StartTime = 700;
    lv.LoadMapPrefabs = {FrontSwamp()};
    if (lv.OnlyInfo) return;
    MoneyBag(lv, 500);
    SwampMusic(lv);
    // One more kind than LV20001, so straw hats are now 3 of 6 entries.
    const auto pool =
        LV::Pool({LV::Times(Z::SwampNormal, 3), {Z::SwampBucket, Z::SwampDoor, Z::StoolZombie}});
    // Nine counts, hence a last mark of 8. Position 4 holds 10 in the first set and 14 in the
    // second, and position 8 holds 20 and 28.
    Apply(lv, {150, {13, 15}, {4, 8}, {{1, 2, 2, 4, 10, 6, 8, 12, 20}}, {pool}},
          {100, {13, 15}, {4, 8}, {{2, 2, 3, 6, 14, 8, 10, 18, 28}}, {pool}});
    Fixed(lv, kFlagGroup, kFlagGroup);
}

void LV20003(LV& lv) {
    lv.StartTime = 700;
    lv.LoadMapPrefabs = {FrontSwamp()};
    if (lv.OnlyInfo) return;
    MoneyBag(lv, 500);
    SwampMusic(lv);
    const auto pool = LV::Pool(
        {LV::Times(Z::SwampNormal, 3), {Z::SwampBucket, Z::SwampDoor, Z::SwampDoorAndStool, Z::StoolZombie}});
    // Eleven counts with three marks: positions 4, 8 and 10 hold 10, 20 and 25 in the first set
    // and 14, 28 and 35 in the second.
    Apply(lv, {150, {13, 15}, {4, 8, 10}, {{1, 2, 2, 6, 10, 6, 8, 12, 20, 18, 25}}, {pool}},
          {100, {13, 15}, {4, 8, 10}, {{2, 2, 3, 6, 14, 8, 10, 18, 28, 20, 35}}, {pool}});
    Fixed(lv, kFlagGroup, kFlagGroup);
}

void LV20004(LV& lv) {
    lv.StartTime = 12;
    lv.LoadMapPrefabs = {FrontSwamp()};
    // This flag just tells of the fog; the fog itself comes from the two hooks at the end of the
    // function.
    lv.HaveFog = true;
    if (lv.OnlyInfo) return;
    MoneyBag(lv, 500);
    SwampMusic(lv);
    // A plain list without Times, so the six kinds have one entry each and straw hats lose their
    // usual majority.
    const std::vector<ZombieType> pool = {Z::SwampNormal,       Z::SwampBucket,   Z::SwampDoor,
                                          Z::SwampDoorAndStool, Z::DoorAndBucket, Z::StoolZombie};
    Apply(lv, {150, {10, 12}, {4, 6, 9}, {{1, 2, 4, 6, 18, 12, 22, 10, 16, 26}}, {pool}},
          {50, {10, 12}, {4, 6, 9}, {{2, 3, 8, 8, 24, 18, 28, 14, 20, 30}}, {pool}});
    Fixed(lv, kFlagGroup, kFlagGroup);
    // No other level in this file sets CardNum; the rest leave it as it came in.
    lv.CardNum = 15;
    // The fog takes two steps on the same yard index: it is built here, and minute 120 slides it
    // in, 108 minutes after the start at 12.
    lv.MapOverAction = Hook::FogBuilt(0, 3);
    lv.AtMinute(120, Hook::FogSlidesIn(0));
}

void LV20005(LV& lv) {
    lv.StartTime = 45;
    lv.LoadMapPrefabs = {BackSwamp()};
    if (lv.OnlyInfo) return;
    MoneyBag(lv, 500);
    SwampMusic(lv);
    // With two straw hats instead of three, they are 2 of 5 entries and the shielded kinds are the
    // other 3.
    const auto pool =
        LV::Pool({LV::Times(Z::SwampNormal, 2), {Z::SwampBucket, Z::SwampDoor, Z::SwampDoorAndBucket}});
    Apply(lv, {200, {13, 15}, {5, 9}, {{1, 2, 3, 5, 12, 16, 12, 16, 20, 24}}, {pool}},
          {75, {13, 15}, {5, 9}, {{2, 3, 6, 8, 12, 20, 16, 20, 24, 36}}, {pool}});
    // The first level whose fixed group depends on the difficulty; the four before it pass
    // kFlagGroup twice.
    Fixed(lv, kFlagGroup, kBucketFlagGroup);
}

void LV20006(LV& lv) {
    lv.StartTime = 60;
    lv.LoadMapPrefabs = {FrontSwamp()};
    if (lv.OnlyInfo) return;
    MoneyBag(lv, 500);
    SwampMusic(lv);
    // The two sets carry their own pools, yet ghosts are half of either: 2 of 4 entries in the
    // first, 3 of 6 in the second, where the stool zombie joins. Changing one part without the
    // other shifts that balance.
    Apply(lv,
          {100,
           {13, 15},
           {6},
           {{1, 2, 3, 4, 10, 10, 15}},
           {LV::Pool({{Z::SwampNormal, Z::SwampBucket}, LV::Times(Z::Ghost, 2)})}},
          {100,
           {13, 15},
           {6},
           {{2, 2, 3, 6, 18, 16, 22}},
           {LV::Pool({{Z::SwampNormal, Z::SwampBucket, Z::StoolZombie}, LV::Times(Z::Ghost, 3)})}});
    Fixed(lv, kFlagGroup, kFlagGroup);
}

void LV20007(LV& lv) {
    lv.StartTime = 100;
    lv.LoadMapPrefabs = {FrontSwamp()};
    if (lv.OnlyInfo) return;
    MoneyBag(lv, 500);
    SwampMusic(lv);
    // Ghosts take 2 of 6 entries, down from half in LV20006, and the four other kinds have one
    // each.
    const auto pool =
        LV::Pool({{Z::SwampNormal, Z::SwampBucket, Z::SwampDoor, Z::StoolZombie}, LV::Times(Z::Ghost, 2)});
    Apply(lv, {100, {13, 15}, {4, 8, 10}, {{1, 2, 3, 6, 12, 8, 10, 12, 22, 25, 35}}, {pool}},
          {100, {13, 15}, {4, 8, 10}, {{2, 2, 3, 6, 18, 10, 12, 18, 28, 35, 48}}, {pool}});
    Fixed(lv, kFlagGroup, kFlagGroup);
    // Fog with no word for it in the level selector.
    lv.MapOverAction = Hook::FogBuilt(0, 3);
    // 50 minutes after the start at 100. The yard index must be the one the fog was built on.
    lv.AtMinute(150, Hook::FogSlidesIn(0));
}

void LV20008(LV& lv) {
    lv.StartTime = 420;
    lv.LoadMapPrefabs = {FrontSwamp()};
    if (lv.OnlyInfo) return;
    MoneyBag(lv, 500);
    SwampMusic(lv);
    // Crocodiles fill 3 of the 8 entries, and the five other kinds have one each.
    const auto pool =
        LV::Pool({{Z::SwampNormal, Z::SwampBucket, Z::SwampDoor, Z::StoolZombie, Z::SwampDoorAndStool},
                  LV::Times(Z::Crocodile, 3)});
    // A single mark, on the last of seven counts: 18 in the first set and 26 in the second.
    Apply(lv, {125, {13, 15}, {6}, {{1, 2, 3, 5, 12, 12, 18}}, {pool}},
          {75, {13, 15}, {6}, {{2, 3, 6, 8, 12, 16, 26}}, {pool}});
    Fixed(lv, kFlagGroup, kFlagGroup);
}

void LV20009(LV& lv) {
    lv.StartTime = 466;
    lv.LoadMapPrefabs = {BackSwamp()};
    // The flag and the rain are separate: this line serves the level's description, and the
    // MapOverAction hook below makes it rain. Dropping one leaves the other in place.
    lv.HaveRain = true;
    if (lv.OnlyInfo) return;
    Note(lv, "两面夹击");
    SwampMusic(lv);
    // Crocodiles are a third of both pools: 2 of 6 entries in the first set, 3 of 9 in the second,
    // which also takes in the stool zombie and a single ghost.
    Apply(lv,
          {150,
           {13, 15},
           {5, 9},
           {{1, 2, 3, 5, 12, 16, 12, 12, 16, 24}},
           {LV::Pool({{Z::SwampNormal, Z::SwampBucket, Z::SwampDoor, Z::SwampDoorAndStool},
                      LV::Times(Z::Crocodile, 2)})}},
          {75,
           {13, 15},
           {5, 9},
           {{2, 3, 6, 8, 12, 22, 18, 20, 24, 36}},
           {LV::Pool({{Z::SwampNormal, Z::SwampBucket, Z::SwampDoor, Z::StoolZombie, Z::SwampDoorAndStool},
                      LV::Times(Z::Crocodile, 3),
                      {Z::Ghost}})}});
    Fixed(lv, kFlagGroup, kBucketFlagGroup);
    lv.MapOverAction = Hook::RainAtOnce(4);
}

void LV20010(LV& lv) {
    lv.StartTime = 480;
    // The order here numbers the yards: the front swamp is 0 and the back swamp 1. The count rows
    // and the pools below are listed in the same order, so swapping the prefabs means swapping
    // those as well.
    lv.LoadMapPrefabs = {FrontSwamp(), BackSwamp()};
    if (lv.OnlyInfo) return;
    MoneyBag(lv, 1500);
    SwampMusic(lv);
    // The door zombie stands in the list twice, which gives it 2 of 5 entries.
    const std::vector<ZombieType> front = {Z::SwampNormal, Z::SwampBucket, Z::SwampDoor, Z::Crocodile,
                                           Z::SwampDoor};
    const std::vector<ZombieType> back = {Z::SwampNormal, Z::SwampBucket, Z::SwampDoor,
                                          Z::StoolZombie, Z::Ghost,       Z::Crocodile};
    // Two count rows and two pools, front first. Both rows have eight counts, so the marks {4, 7}
    // fit either; in the first set they hold 12 and 20 for the front, 10 and 16 for the back. The
    // back row of that set opens with 0 and the front row with 1.
    Apply(
        lv,
        {250, {13, 15}, {4, 7}, {{1, 1, 2, 4, 12, 8, 12, 20}, {0, 1, 3, 4, 10, 10, 14, 16}}, {front, back}},
        {100, {13, 15}, {4, 7}, {{1, 2, 2, 4, 18, 8, 12, 26}, {1, 1, 3, 4, 16, 10, 14, 26}}, {front, back}});
    SwampRisers(lv);
    Fixed(lv, kFlagGroup, kBucketFlagGroup);
    // Rain from the start, though the level selector says clear, and a downpour in the evening.
    lv.MapOverAction = Hook::RainAtOnce(4);
    // 344 minutes after the start at 480.
    lv.AtMinute(824, Hook::RainFades(10));
}

void LV20011(LV& lv) {
    lv.StartTime = 524;
    lv.LoadMapPrefabs = {FrontSwamp()};
    if (lv.OnlyInfo) return;
    MoneyBag(lv, 500);
    SwampMusic(lv);
    // The giant has one entry in either pool, 1 of 6 in the first set and 1 of 8 in the second,
    // because the second also brings in crocodiles and ghosts.
    Apply(lv,
          {150,
           {10, 15},
           {7},
           {{1, 1, 2, 4, 12, 10, 12, 24}},
           {LV::Pool({LV::Times(Z::SwampNormal, 2),
                      {Z::SwampBucket, Z::SwampDoor, Z::SwampDoorAndStool, Z::SwampGargantuar}})}},
          {75,
           {10, 15},
           {7},
           {{2, 2, 3, 6, 16, 10, 20, 32}},
           {LV::Pool({LV::Times(Z::SwampNormal, 2),
                      {Z::SwampBucket, Z::SwampDoor, Z::SwampDoorAndStool, Z::Crocodile, Z::Ghost,
                       Z::SwampGargantuar}})}});
    SwampRisers(lv);
    Fixed(lv, kFlagGroup, kFlagGroup);
    // Zombies placed from zombie cards stay on the zombies' side.
    lv.SeedBankRat = false;
}

void LV20012(LV& lv) {
    lv.StartTime = 622;
    lv.LoadMapPrefabs = {BackSwamp()};
    lv.HaveRain = true;
    if (lv.OnlyInfo) return;
    MoneyBag(lv, 500);
    SwampMusic(lv);
    // Two kinds of giant share the pool, 2 of 7 entries in the first set and 2 of 9 in the second.
    // The marks 6 and 10 hold 20 and 26, then 28 and 35.
    Apply(lv,
          {250,
           {12, 15},
           {6, 10},
           {{1, 1, 2, 4, 4, 8, 20, 12, 16, 20, 26}},
           {LV::Pool({LV::Times(Z::SwampNormal, 2),
                      {Z::SwampBucket, Z::SwampDoor, Z::SwampDoorAndStool, Z::SwampGargantuar,
                       Z::SwampGargantuarNoCro}})}},
          {150,
           {12, 15},
           {6, 10},
           {{2, 2, 3, 6, 8, 12, 28, 16, 20, 24, 35}},
           {LV::Pool({LV::Times(Z::SwampNormal, 2),
                      {Z::SwampBucket, Z::SwampDoor, Z::SwampDoorAndStool, Z::Crocodile, Z::SwampGargantuar,
                       Z::Ghost, Z::SwampGargantuarNoCro}})}});
    SwampRisers(lv);
    Fixed(lv, kFlagGroup, kFlagGroup);
    lv.MapOverAction = Hook::RainAtOnce(8);
}

void LV20013(LV& lv) {
    lv.StartTime = 666;
    lv.LoadMapPrefabs = {BackSwamp()};
    lv.HaveFog = true;
    if (lv.OnlyInfo) return;
    MoneyBag(lv, 600);
    SwampMusic(lv);
    const std::vector<ZombieType> pool = {Z::SwampNormal, Z::SwampBucket, Z::SwampDoor,
                                          Z::StoolZombie, Z::Ghost,       Z::Crocodile};
    // The second set extends the shared pool instead of repeating it, so the giant becomes its
    // seventh entry and a change to the pool reaches both sets.
    Apply(lv, {200, {10, 12}, {4, 7}, {{1, 1, 3, 6, 14, 12, 14, 22}}, {pool}},
          {100, {10, 12}, {4, 7}, {{2, 2, 6, 8, 24, 18, 16, 32}}, {LV::Pool({pool, {Z::SwampGargantuar}})}});
    SwampRisers(lv);
    Fixed(lv, kFlagGroup, kFlagGroup);
    // Index 0 is the back swamp here, since the index follows LoadMapPrefabs and this level loads
    // a single yard.
    lv.MapOverAction = Hook::FogBuilt(0, 4);
    lv.AtMinute(734, Hook::FogSlidesIn(0));
}

void LV20014(LV& lv) {
    lv.StartTime = 722;
    lv.LoadMapPrefabs = {FrontSwamp()};
    // Both flags serve the description. No MapOverAction is set, so nothing in this function
    // starts rain or thunder before minute 1065, 343 minutes after the start.
    lv.HaveRain = true;
    lv.HaveThunder = true;
    if (lv.OnlyInfo) return;
    MoneyBag(lv, 1500);
    SwampMusic(lv);
    // The longest list of the file, fifteen counts with five marks: 18, 20, 24, 25 and 35 in the
    // first set, 24, 28, 30, 45 and 55 in the second. The first pool doubles the straw hat and has
    // no ghost; the second lists its seven kinds once each.
    Apply(lv,
          {500,
           {14, 16},
           {4, 6, 9, 12, 14},
           {{1, 2, 4, 6, 18, 12, 20, 12, 16, 24, 20, 25, 25, 30, 35}},
           {LV::Pool({LV::Times(Z::SwampNormal, 2),
                      {Z::SwampBucket, Z::SwampDoor, Z::StoolZombie, Z::SwampGargantuar, Z::Crocodile}})}},
          {300,
           {10, 12},
           {4, 6, 9, 12, 14},
           {{2, 2, 8, 8, 24, 18, 28, 14, 20, 30, 20, 25, 45, 38, 55}},
           {{Z::SwampNormal, Z::SwampBucket, Z::SwampDoor, Z::StoolZombie, Z::Ghost, Z::Crocodile,
             Z::SwampGargantuar}}});
    SwampRisers(lv);
    Fixed(lv, kFlagGroup, kBucketFlagGroup);
    // The storm comes late in the afternoon; the selector's rain and thunder words promise it.
    lv.AtMinute(1065, Hook::Then({Hook::RainFades(10), Hook::ThunderOn()}));
}

void LV20015(LV& lv) {
    lv.StartTime = 860;
    lv.LoadMapPrefabs = {FrontSwamp(), BackSwamp()};
    if (lv.OnlyInfo) return;
    MoneyBag(lv, 1500);
    SwampMusic(lv);
    const std::vector<ZombieType> front = {Z::SwampNormal, Z::SwampBucket, Z::SwampDoor,
                                           Z::Crocodile,   Z::SwampDoor,   Z::SwampGargantuar};
    // Seven kinds with one entry each, whereas the front pool above lists the door zombie twice
    // among its six entries.
    const std::vector<ZombieType> back = {Z::SwampNormal, Z::SwampBucket, Z::SwampDoor,      Z::StoolZombie,
                                          Z::Ghost,       Z::Crocodile,   Z::SwampGargantuar};
    Apply(
        lv,
        {250, {13, 15}, {4, 7}, {{1, 1, 2, 4, 12, 8, 12, 16}, {0, 1, 3, 4, 12, 8, 12, 16}}, {front, back}},
        {100, {13, 15}, {4, 7}, {{2, 2, 2, 4, 12, 12, 16, 26}, {1, 2, 3, 4, 18, 14, 18, 28}}, {front, back}});
    SwampRisers(lv);
    Fixed(lv, kFlagGroup, kBucketFlagGroup);
    // Fog on both yards, with no word for it in the level selector.
    lv.MapOverAction = Hook::Then({Hook::FogBuilt(0, 4), Hook::FogBuilt(1, 4)});
    // Then joins one hook per yard, so both fogs slide in at the same minute, 122 minutes after
    // the start at 860. An index used here needs its FogBuilt in the hook above.
    lv.AtMinute(982, Hook::Then({Hook::FogSlidesIn(0), Hook::FogSlidesIn(1)}));
}

void LV20016(LV& lv) {
    lv.StartTime = 900;
    lv.LoadMapPrefabs = {BackSwamp()};
    lv.HaveRain = true;
    lv.HaveThunder = true;
    if (lv.OnlyInfo) return;
    MoneyBag(lv, 1500);
    SwampMusic(lv);
    const std::vector<ZombieType> pool = {Z::SwampNormal, Z::SwampBucket, Z::SwampDoor,      Z::StoolZombie,
                                          Z::Ghost,       Z::Crocodile,   Z::SwampGargantuar};
    Apply(lv, {400, {10, 12}, {4, 6, 9}, {{1, 2, 4, 6, 18, 12, 24, 12, 16, 24}}, {pool}},
          {300, {10, 12}, {4, 6, 9}, {{2, 2, 8, 8, 24, 18, 28, 14, 20, 30}}, {pool}});
    SwampRisers(lv);
    // From this level on the second group closes with a fourth straw hat instead of the bucket.
    Fixed(lv, kFlagGroup, kBucketFlagFour);
    // 1235 is 20:35, 335 minutes after the start. Rain and thunder are joined in one hook so that
    // they arrive together.
    lv.AtMinute(1235, Hook::Then({Hook::RainFades(10), Hook::ThunderOn()}));
}

void LV20017(LV& lv) {
    lv.StartTime = 920;
    lv.LoadMapPrefabs = {FrontSwamp()};
    if (lv.OnlyInfo) return;
    MoneyBag(lv, 1500);
    SwampMusic(lv);
    // The blue-eyed giant takes the entry that the plain one had in LV20016; it is one of seven.
    const std::vector<ZombieType> pool = {Z::SwampNormal,           Z::SwampBucket, Z::SwampDoor,
                                          Z::StoolZombie,           Z::Ghost,       Z::Crocodile,
                                          Z::SwampGargantuarBlueEye};
    // The two sets differ in their counts alone; the lead number, the range and the mark are the
    // same.
    Apply(lv, {300, {10, 12}, {7}, {{1, 1, 4, 6, 8, 12, 20, 28}}, {pool}},
          {300, {10, 12}, {7}, {{1, 2, 4, 8, 12, 18, 20, 32}}, {pool}});
    SwampRisers(lv);
    Fixed(lv, kFlagGroup, kBucketFlagFour);
}

void LV20018(LV& lv) {
    lv.StartTime = 940;
    lv.LoadMapPrefabs = {BackSwamp()};
    if (lv.OnlyInfo) return;
    MoneyBag(lv, 1500);
    SwampMusic(lv);
    // Crocodiles are left out of this pool, and the door-and-stool zombie takes up the seventh
    // entry.
    const std::vector<ZombieType> pool = {
        Z::SwampNormal, Z::SwampDoorAndStool,     Z::SwampBucket, Z::SwampDoor, Z::StoolZombie,
        Z::Ghost,       Z::SwampGargantuarBlueEye};
    Apply(lv, {300, {10, 12}, {4, 6, 9}, {{1, 2, 4, 6, 18, 12, 24, 12, 12, 26}}, {pool}},
          {300, {10, 12}, {4, 6, 9}, {{2, 2, 8, 8, 24, 18, 28, 14, 26, 35}}, {pool}});
    SwampRisers(lv);
    Fixed(lv, kFlagGroup, kBucketFlagFour);
}

void LV20019(LV& lv) {
    lv.StartTime = 860;
    lv.LoadMapPrefabs = {FrontSwamp(), BackSwamp()};
    lv.HaveRain = true;
    if (lv.OnlyInfo) return;
    Note(lv, "规模更大的战斗即将来袭");
    // No music of its own: the lawn's day and night tunes play.
    const std::vector<ZombieType> front = {
        Z::SwampNormal, Z::SwampBucket, Z::SwampDoor,       Z::Crocodile,
        Z::Ghost,       Z::Crocodile,   Z::SwampGargantuar, Z::SwampGargantuarBlueEye};
    // Both pools have eight entries. The front lists the crocodile twice, where the back has one
    // crocodile and one stool zombie.
    const std::vector<ZombieType> back = {
        Z::SwampNormal, Z::SwampBucket, Z::SwampDoor,       Z::StoolZombie,
        Z::Ghost,       Z::Crocodile,   Z::SwampGargantuar, Z::SwampGargantuarBlueEye};
    // Nine counts per row, front row first. In the first set the marks 5 and 8 hold 18 and 22 for
    // the front and 16 and 22 for the back, which makes 34 and 44 over both yards.
    Apply(lv,
          {250,
           {13, 15},
           {5, 8},
           {{0, 1, 2, 4, 6, 18, 8, 12, 22}, {1, 1, 3, 4, 6, 16, 10, 14, 22}},
           {front, back}},
          {100,
           {13, 15},
           {5, 8},
           {{1, 2, 2, 4, 8, 20, 14, 26, 36}, {2, 2, 3, 4, 8, 18, 12, 18, 36}},
           {front, back}});
    SwampRisers(lv);
    Fixed(lv, kFlagGroup, kBucketFlagFour);
    lv.MapOverAction = Hook::RainAtOnce(10);
}

void LV20020(LV& lv) {
    lv.StartTime = 960;
    lv.LoadMapPrefabs = {FrontSwamp(), BackSwamp()};
    // The storm at the end of this function has no flag above this line, so an info-only pass
    // carries no word of it.
    if (lv.OnlyInfo) return;
    MoneyBag(lv, 1500);
    // No music of its own: the lawn's day and night tunes play.
    const std::vector<ZombieType> front = {
        Z::SwampNormal, Z::SwampBucket, Z::SwampDoor,       Z::SwampDoorAndStool,     Z::Crocodile,
        Z::SwampDoor,   Z::Ghost,       Z::SwampGargantuar, Z::SwampGargantuarBlueEye};
    const std::vector<ZombieType> back = {
        Z::SwampNormal, Z::SwampBucket, Z::SwampDoor,       Z::SwampDoorAndBucket,    Z::StoolZombie,
        Z::Ghost,       Z::Crocodile,   Z::SwampGargantuar, Z::SwampGargantuarBlueEye};
    // The lead numbers 700 and 500 are the highest pair in the file. The first set's marks 5, 8
    // and 11 hold 12, 20 and 34 for the front and 12, 18 and 32 for the back, which is 24, 38 and
    // 66 together.
    Apply(lv,
          {700,
           {13, 15},
           {5, 8, 11},
           {{0, 1, 2, 4, 6, 12, 8, 16, 20, 16, 18, 34}, {1, 1, 3, 4, 6, 12, 8, 12, 18, 16, 24, 32}},
           {front, back}},
          {500,
           {13, 15},
           {5, 8, 11},
           {{2, 2, 4, 4, 12, 20, 14, 18, 24, 26, 24, 40}, {1, 2, 3, 4, 10, 18, 14, 16, 26, 26, 34, 48}},
           {front, back}});
    SwampRisers(lv);
    Fixed(lv, kFlagGroup, kBucketFlagFour);
    // The same storm as in LV20016, here 275 minutes after the start at 960.
    lv.AtMinute(1235, Hook::Then({Hook::RainFades(10), Hook::ThunderOn()}));
}

}  // namespace

// The number ties a function to its level: 20001 is level 2-1. The functions sit in an unnamed
// namespace, so these lines have to stay in this file, and a new level needs both its function and
// a line here.
LAWN_REGISTER_LEVEL(20001, LV20001)
LAWN_REGISTER_LEVEL(20002, LV20002)
LAWN_REGISTER_LEVEL(20003, LV20003)
LAWN_REGISTER_LEVEL(20004, LV20004)
LAWN_REGISTER_LEVEL(20005, LV20005)
LAWN_REGISTER_LEVEL(20006, LV20006)
LAWN_REGISTER_LEVEL(20007, LV20007)
LAWN_REGISTER_LEVEL(20008, LV20008)
LAWN_REGISTER_LEVEL(20009, LV20009)
LAWN_REGISTER_LEVEL(20010, LV20010)
LAWN_REGISTER_LEVEL(20011, LV20011)
LAWN_REGISTER_LEVEL(20012, LV20012)
LAWN_REGISTER_LEVEL(20013, LV20013)
LAWN_REGISTER_LEVEL(20014, LV20014)
LAWN_REGISTER_LEVEL(20015, LV20015)
LAWN_REGISTER_LEVEL(20016, LV20016)
LAWN_REGISTER_LEVEL(20017, LV20017)
LAWN_REGISTER_LEVEL(20018, LV20018)
LAWN_REGISTER_LEVEL(20019, LV20019)
LAWN_REGISTER_LEVEL(20020, LV20020)
