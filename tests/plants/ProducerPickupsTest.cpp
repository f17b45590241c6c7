// What the sun producers make, and when: the pickups they leave on the board.
#include <gtest/gtest.h>

#include <vector>

#include "net/NetRecords.h"
#include "plants/KindsFixture.h"
#include "plants/Sun.h"
#include "plants/SunShroom.h"

namespace {

// A pickup made by a plant: when it appeared, what it is worth and which currency.
struct Made {
    float at;
    float value;
    bool isSun;
};

// Steps `seconds` frame by frame and notes every plant pickup as it appears. Pickups of one call
// are gone (14 s) before the next call (24 s), so a rise of the live count is a new call.
std::vector<Made> Watch(test::KindsFixture& f, float seconds) {
    std::vector<Made> made;
    size_t live = 0;
    for (auto& r : f.sky->sunList) live += r.Get() ? 1 : 0;
    const float start = static_cast<float>(f.h.world().time().time);
    const int frames = static_cast<int>(seconds / f.h.dt() + 0.5f);
    for (int i = 0; i < frames; ++i) {
        f.h.StepFrames(1);
        std::vector<Sun*> now;
        for (auto& r : f.sky->sunList)
            if (Sun* s = r.Get()) now.push_back(s);
        for (size_t k = live; k < now.size(); ++k)
            made.push_back(
                {static_cast<float>(f.h.world().time().time) - start, now[k]->Sunnum, now[k]->isSun});
        live = now.size();
    }
    return made;
}

struct ProducerCase {
    const char* name;
    PlantType kind;
    int minute;    // of the game clock at placement
    int lightNum;  // of the cell
    float first;   // seconds to the first call
    int perCall;   // pickups each call makes
    float value;
    bool isSun;
};

class Producer : public ::testing::TestWithParam<ProducerCase> {};

TEST_P(Producer, MakesItsPickupsOnItsTimer) {
    const ProducerCase& c = GetParam();
    test::KindsFixture f(c.minute);
    Grid* cell = f.Cell(2, 2);
    cell->LightNum = c.lightNum;
    ASSERT_NE(f.Place(c.kind, cell), nullptr);
    const float period = 24.0f;
    const std::vector<Made> made = Watch(f, c.first + period + 1.0f);
    ASSERT_EQ(made.size(), static_cast<size_t>(2 * c.perCall));
    for (size_t i = 0; i < made.size(); ++i) {
        const float call = c.first + (i < static_cast<size_t>(c.perCall) ? 0.0f : period);
        // The pickup comes at the end of the glow, about half a second after the call.
        EXPECT_GE(made[i].at, call + 0.4f) << i;
        EXPECT_LE(made[i].at, call + 0.7f) << i;
        EXPECT_FLOAT_EQ(made[i].value, c.value) << i;
        EXPECT_EQ(made[i].isSun, c.isSun) << i;
    }
}

// Day: minute 600; night: 1200 (the sun-shroom sleeps by day, and no kind is shaded on the
// front yard by day).
INSTANTIATE_TEST_SUITE_P(
    Kinds, Producer,
    ::testing::Values(ProducerCase{"SunflowerBy25", PlantType::SunFlower, 600, 0, 12, 1, 25, true},
                      ProducerCase{"SunflowerLight3Makes30", PlantType::SunFlower, 600, 3, 12, 1, 30, true},
                      ProducerCase{"SunflowerLight5Makes30", PlantType::SunFlower, 600, 5, 12, 1, 30, true},
                      ProducerCase{"TwinSunflowerTwoOf25", PlantType::TwinSunflower, 600, 0, 12, 2, 25, true},
                      ProducerCase{"HeronsbillFirstAfter24", PlantType::Heronsbill, 600, 0, 24, 1, 10, true},
                      ProducerCase{"HeronsbillLight3Makes12", PlantType::Heronsbill, 600, 3, 24, 1, 12, true},
                      ProducerCase{"SunShroomAtNightSmall15", PlantType::SunShroom, 1200, 0, 12, 1, 15, true},
                      ProducerCase{"MoonTombStoneMoonOf25", PlantType::MoonTombStone, 600, 6, 12, 1, 25,
                                   false}),
    test::CaseName());

TEST(Producer, SunShroomGrowsAfter120AwakeSeconds) {
    test::KindsFixture f(1200);
    auto* shroom = static_cast<SunShroom*>(f.Place(PlantType::SunShroom, f.Cell(2, 2)));
    ASSERT_FALSE(shroom->isSleeping);
    EXPECT_TRUE(shroom->IsLowPlant());
    f.h.StepSeconds(119.5f);
    EXPECT_EQ(shroom->Sunsum, 15);
    f.h.StepSeconds(1.0f);
    EXPECT_EQ(shroom->Sunsum, 35);
    EXPECT_FALSE(shroom->IsLowPlant());
    f.h.StepSeconds(2.0f);  // the "grow" sequence plays out
    EXPECT_TRUE(shroom->isBig);
    EXPECT_EQ(shroom->clipController->sequenceName(), "bigidel");
    // The call at 132 s makes a big sun.
    const std::vector<Made> made = Watch(f, 12.0f);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FLOAT_EQ(made[0].value, 35);
}

TEST(Producer, ADaySunShroomSleepsAndNeitherMakesNorGrows) {
    test::KindsFixture f(600);
    auto* shroom = static_cast<SunShroom*>(f.Place(PlantType::SunShroom, f.Cell(2, 2)));
    EXPECT_TRUE(shroom->isSleeping);
    EXPECT_TRUE(Watch(f, 130.0f).empty());
    EXPECT_EQ(shroom->growTime, 120);
    EXPECT_EQ(shroom->Sunsum, 15);
}

TEST(Producer, NothingAfterTheRewardAppeared) {
    test::KindsFixture f(600);
    f.Place(PlantType::SunFlower, f.Cell(2, 2));
    f.Place(PlantType::MoonTombStone, f.Cell(3, 2));
    f.lvm->BootyIsAppeared = true;
    EXPECT_TRUE(Watch(f, 40.0f).empty());
}

TEST(Producer, AGuestGlowsOnTheHostsRecordAndMakesNothingItself) {
    test::KindsFixture f(600);
    f.gm->isOnline = true;  // no server open: a guest
    PlantBase* flower = f.Place(PlantType::SunFlower, f.Cell(2, 2));
    EXPECT_FALSE(flower->IsInvoking("CreateSun"));
    SynItem glow;
    glow.OnlineId = flower->OnlineId;
    glow.Type = 1;
    flower->OnlineSynPlant(glow);
    f.h.StepSeconds(0.25f);
    EXPECT_GT(flower->REnderer->GetFloat("_Brightness"), 1.1f);
    EXPECT_TRUE(Watch(f, 30.0f).empty());
    EXPECT_FLOAT_EQ(flower->REnderer->GetFloat("_Brightness"), 1.0f);
}

}  // namespace
