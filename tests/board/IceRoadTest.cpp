#include <gtest/gtest.h>

#include "YardFixture.h"
#include "board/Iceroad.h"
#include "core/GameConf.h"

using test::TestPlant;
using test::YardFixture;

namespace {
struct TrailFixture : YardFixture {
    FrontYard* yard = nullptr;
    TrailFixture() {
        Iceroad::RegisterClass(h.world());
        yard = Build();
    }
    Grid* Cell(int c, int r) { return yard->gridList[static_cast<size_t>(r * 9 + c)]; }
    // A trail for a zombie starting at x in lane r, driven left to each x of `path` in turn.
    Iceroad* Lay(int r, float x, std::initializer_list<float> path) {
        eng::GameObject* obj = GameConf::Get().Iceroad.Instantiate();
        Iceroad* road = obj ? obj->GetComponent<Iceroad>() : nullptr;
        if (!road) return nullptr;
        road->CreateInit({x, Cell(0, r)->Position.y}, r, true);
        for (float to : path) road->ChangeLong(to);
        return road;
    }
    std::vector<int> Counts(int r) {
        std::vector<int> out;
        for (int c = 0; c < 9; ++c) out.push_back(Cell(c, r)->IceRoadNum());
        return out;
    }
};
}  // namespace

TEST(IceRoad, GrowsWithItsZombieNeverShrinksAndCrushesWhatItCovers) {
    TrailFixture f;
    TestPlant* plant = f.Plant(f.Cell(6, 1));
    float x8 = f.Cell(8, 1)->Position.x, x6 = f.Cell(6, 1)->Position.x;
    Iceroad* road = f.Lay(1, x8 + 0.5f, {x8 + 0.5f});
    ASSERT_NE(road, nullptr);
    EXPECT_FLOAT_EQ(road->Share(), 0.0f);
    for (int i = 0; i < 5; ++i) road->ChangeLong(x8 + 0.5f);
    EXPECT_EQ(f.Counts(1), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 1}))
        << "standing still covers nothing new";
    // Drive in small steps from column 8 to column 6, then back towards the start.
    for (float x = x8 + 0.5f; x >= x6 - 0.1f; x -= 0.05f) road->ChangeLong(x);
    float share = road->Share();
    EXPECT_NEAR(share, (x8 + 0.5f - (x6 - 0.1f)) / 15.8f, 0.01f);
    EXPECT_EQ(f.Counts(1), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1}));
    EXPECT_TRUE(plant->isDead());
    road->ChangeLong(x8);
    EXPECT_FLOAT_EQ(road->Share(), share) << "moving back does not shorten it";
    EXPECT_EQ(f.Counts(1), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1}));
}

TEST(IceRoad, CellsStayBlockedUntilEveryTrailIsGoneAndSnowPausesTheMelt) {
    TrailFixture f;
    float x8 = f.Cell(8, 2)->Position.x, x7 = f.Cell(7, 2)->Position.x;
    auto drive = [&](Iceroad* r) {
        for (float x = x8 + 0.3f; x >= x7 - 0.1f; x -= 0.05f) r->ChangeLong(x);
    };
    Iceroad* a = f.Lay(2, x8 + 0.3f, {});
    Iceroad* b = f.Lay(2, x8 + 0.3f, {});
    drive(a);
    drive(b);
    EXPECT_EQ(f.Cell(7, 2)->IceRoadNum(), 2);
    eng::Ref<Iceroad> melting(a), burnt(b);
    // Snow holds the melt: 30 s of snow, then 16 s without.
    f.sky->snowScale = 2;
    a->startDisappear();
    f.h.StepSeconds(30.0f);
    EXPECT_TRUE(melting);
    f.sky->snowScale = 0;
    f.h.StepSeconds(15.5f);
    EXPECT_TRUE(melting);
    // A burn takes the other one at once, and its cells' counts go down once only.
    b->Dead();
    EXPECT_EQ(f.Cell(7, 2)->IceRoadNum(), 1);
    f.h.StepSeconds(1.0f);
    EXPECT_FALSE(melting);
    EXPECT_EQ(f.Cell(7, 2)->IceRoadNum(), 0);
    EXPECT_EQ(f.Cell(8, 2)->IceRoadNum(), 0);
    EXPECT_TRUE(f.maps->iceroads.empty());
    f.h.StepFrames(1);
    EXPECT_FALSE(burnt);
}
