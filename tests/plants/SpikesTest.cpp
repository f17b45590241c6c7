// The spikerock's charges against crushes and the spikes' stabs.
#include <gtest/gtest.h>

#include <cmath>

#include "plants/KindsFixture.h"
#include "plants/SpikeRock.h"
#include "zombies/ZombieBase.h"

namespace {

// These tests drive the spike plants through two paths. The SpikeRock tests call Hurt directly and
// check that a crush costs one of nine charges and no health while another charge remains, whereas
// an ordinary blow costs health. The Stabs cases run the plant's own animation against a recording
// zombie, which the plant finds through a replaced lane query, and then compare the blows with the
// expected damage and count.
TEST(SpikeRock, EightCrushesWearItDownAndTheNinthKillsIt) {
    test::KindsFixture f;
    auto* rock = static_cast<SpikeRock*>(f.Place(PlantType::SpikeRock, f.Cell(5, 2)));
    auto spikes = [&] {
        const eng::Sprite* s = rock->REnderer->GetTexture("_SpecialTex");
        return s ? s->path : std::string();
    };
    const std::string intact = rock->State1.path, worn = rock->State2.path;
    // A missing texture also reads as an empty string, so an empty intact path would make the
    // later "no spikes" checks meaningless.
    ASSERT_FALSE(intact.empty());
    // After hit n: the look the charges left.
    const std::string expected[] = {intact, intact, worn, worn, worn, "", "", ""};
    // The charges start at 9, so crush n + 1 leaves 8 - n: the look is intact at 8 and 7, worn at
    // 6 to 4, and gone at 3 to 1.
    for (int n = 0; n < 8; ++n) {
        rock->Hurt(800, {0.0f, -1.0f}, nullptr, true);
        EXPECT_FLOAT_EQ(rock->Hp(), 300) << "crush " << n + 1;
        EXPECT_FALSE(rock->isDead()) << "crush " << n + 1;
        EXPECT_EQ(spikes(), expected[n]) << "crush " << n + 1;
        EXPECT_EQ(rock->noFlatNum, 8 - n);
    }
    rock->Hurt(800, {0.0f, -1.0f}, nullptr, true);
    EXPECT_TRUE(rock->isDead());
    EXPECT_EQ(f.Cell(5, 2)->currPlantBase.Get(), nullptr);
}

TEST(SpikeRock, TakesOtherBlowsInFullAndGetsItsChargesBackInANewLife) {
    test::KindsFixture f;
    auto* rock = static_cast<SpikeRock*>(f.Place(PlantType::SpikeRock, f.Cell(5, 2)));
    rock->isSleeping = true;  // no multiplier for the spikerock
    rock->Hurt(100, {-1.0f, 0.0f}, nullptr, false);
    EXPECT_FLOAT_EQ(rock->Hp(), 200);
    rock->isSleeping = false;
    // Three crushes bring the charges from 9 to 6, where the worn look shows, so the checks below
    // fail if either carries over into the next plant.
    for (int i = 0; i < 3; ++i) rock->Hurt(500, {0, -1}, nullptr, true);
    rock->Dead({});
    auto* again = static_cast<SpikeRock*>(f.Place(PlantType::SpikeRock, f.Cell(5, 2)));
    EXPECT_EQ(again->noFlatNum, 9);
    const eng::Sprite* s = again->REnderer->GetTexture("_SpecialTex");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->path, again->State1.path);
}

// A zombie that only records the blows it takes.
class Target : public ZombieBase {
public:
    static inline const TemplateRef kTemplate{"SpikeTarget"};
    std::vector<int> blows;
    const TemplateRef& Template() const override { return kTemplate; }
    float AnToSpeed() const override { return 1.0f; }
    float DefSpeed() const override { return 1.0f; }
    float attackValue() const override { return 0.0f; }
    int MaxHP() const override { return 1000; }
    void InitZombieHpState() override {}
    // Health is left untouched, so the target outlasts any number of stabs.
    void Hurt(int attackValue, eng::Vec2 dirction, bool, bool) override {
        EXPECT_EQ(dirction.y, 1.0f);  // from below: a door does not shield
        blows.push_back(attackValue);
    }
};

struct StabCase {
    const char* name;
    PlantType kind;
    float distance;  // of the zombie from the plant in x
    int damage;      // each stab; 0: out of reach
    // Not read when damage is 0, since that case returns early.
    int stabsPerPass;
};

class Stabs : public ::testing::TestWithParam<StabCase> {};

TEST_P(Stabs, ReachAndCadence) {
    const StabCase& c = GetParam();
    test::KindsFixture f;
    // Lane 1 must match the line the replaced query answers for.
    Grid* cell = f.Cell(4, 1);
    PlantBase* spike = f.Place(c.kind, cell);
    auto* z = f.h.Make<Target>("Zombie");
    const eng::Vec2 at = spike->transform()->position();
    // The lane query of the zombie registry over this one zombie.
    ZombieHooks::Of(f.h.world()).getZombiesByLine = [&](int line, eng::Vec2 p, float dis, bool getHyp, bool) {
        std::vector<ZombieBase*> out;
        // The distance comes from the case, not from the zombie's transform, and the comparison is
        // strict: a zombie exactly at the reach is not found.
        if (line == 1 && !getHyp && std::fabs(at.x + c.distance - p.x) < dis) out.push_back(z);
        return out;
    };
    // One idle loop, then the first attack pass.
    eng::ClipPlayer* clip = spike->clipController.Get();
    const float idle = static_cast<float>(clip->frameCount()) / 24.0f / clip->playRate();
    // The extra 0.1 s carries the clip past the end of its idle loop.
    f.h.StepSeconds(idle + 0.1f);
    if (c.damage == 0) {
        EXPECT_EQ(clip->sequenceName(), "idel");
        f.h.StepSeconds(4.0f);
        EXPECT_TRUE(z->blows.empty());
        return;
    }
    ASSERT_EQ(clip->sequenceName(), "attack");
    const float pass = static_cast<float>(clip->frameCount()) / 24.0f / clip->playRate();
    f.h.StepSeconds(pass);
    // For the spikerock this is {25, 25}: two stabs in one pass.
    EXPECT_EQ(z->blows, std::vector<int>(static_cast<size_t>(c.stabsPerPass), c.damage));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Stabs,
    ::testing::Values(StabCase{"SpikeweedOutOfReachAt066", PlantType::Spike, 0.66f, 0, 0},
                      StabCase{"SpikeweedStabsOnceAt05", PlantType::Spike, 0.5f, 20, 1},
                      StabCase{"SpikerockStabsTwiceAt067", PlantType::SpikeRock, 0.67f, 25, 2}),
    test::CaseName());

}  // namespace
