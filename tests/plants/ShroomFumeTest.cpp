// The fume shooters at night: the fume-shroom's 5.6 stretch ahead in its lane (zombies and enemy
// plants, low ones too) with its damage fifty frames after the picture, and the gloom-shroom's
// circle, four hurts a cycle on every side.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "plants/FumeShroom.h"
#include "plants/GloomShroom.h"
#include "plants/PeaFixture.h"

namespace {

struct NightFixture : test::PeaFixture {
    NightFixture() { sky->DirectSetTime(0, false); }
    // A zombie held where it stands (dizzy, which also changes what a hit takes from it).
    ZombieBase* Still(int lane, float x) {
        ZombieBase* z = Zombie(lane, x);
        z->Dizzy(600, true);
        return z;
    }
    // What one hurt of 20 takes from a held zombie.
    int OneHit() {
        ZombieBase* z = Still(0, 8.0f);
        const int full = z->Hp();
        z->Hurt(20, {0, 0}, true, false);
        const int d = full - z->Hp();
        z->DirectDead({.synClient = true});
        return d;
    }
};

struct StretchCase {
    const char* name;
    int lane;  // the fume-shroom stands in lane 2
    float dx;  // from the plant
    bool hurt;
};

TEST(FumeShroom, OneFumeHurtsEverythingOfTheStretchAheadAtOnce) {
    const std::vector<StretchCase> cases{
        {"Ahead5_5", 2, 5.5f, true}, {"Ahead1", 2, 1.0f, true},     {"Ahead5_7", 2, 5.7f, false},
        {"Behind", 2, -0.5f, false}, {"OtherLane", 1, 2.0f, false},
    };
    NightFixture f;
    auto* fume = static_cast<FumeShroom*>(f.Place(PlantType::FumeShroom, f.Cell(1, 2)));
    const float px = fume->transform()->position().x;
    std::vector<ZombieBase*> zombies;
    for (const StretchCase& c : cases) zombies.push_back(f.Still(c.lane, px + c.dx));
    // An enemy low plant two cells ahead is in the stretch too.
    PlantBase* enemy = f.Place(PlantType::PuffShroom, f.Cell(3, 2));
    enemy->isHypno = true;
    f.h.StepFrames(1);
    const int full = zombies[0]->Hp(), hit = f.OneHit();
    fume->HurtZombie();
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(zombies[i]->Hp(), cases[i].hurt ? full - hit : full) << cases[i].name;
    EXPECT_FLOAT_EQ(enemy->Hp(), enemy->MaxHp() - 20);
}

TEST(FumeShroom, TheDamageLandsFiftyFramesAfterThePictureAndCatchesALateComer) {
    NightFixture f;
    PlantBase* fume = f.Place(PlantType::FumeShroom, f.Cell(1, 2));
    const float px = fume->transform()->position().x;
    ZombieBase* first = f.Still(2, px + 4.0f);
    eng::ClipPlayer* body = fume->clipController.Get();
    const int full = first->Hp(), hit = f.OneHit();
    ZombieBase* late = nullptr;
    bool sawPicture = false;
    for (int i = 0; i < 1000 && first->Hp() == full; ++i) {
        f.h.StepFrames(1);
        if (body->sequenceName() != "shoot") continue;
        EXPECT_FLOAT_EQ(body->playRate(), FumeShroom::kShootSpeed);
        if (!late && body->currentFrame() > 50) {
            sawPicture = true;
            late = f.Still(2, px + 2.0f);  // steps into the stretch between picture and damage
        }
    }
    ASSERT_TRUE(sawPicture);
    EXPECT_EQ(first->Hp(), full - hit);
    EXPECT_GE(body->currentFrame(), 100);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->Hp(), full - hit);
}

TEST(GloomShroom, ACycleHurtsEachZombieOfItsCircleFourTimesOnEverySide) {
    NightFixture f;
    PlantBase* gloom = f.Place(PlantType::GloomShroom, f.Cell(4, 2));
    const eng::Vec2 p = gloom->transform()->position();
    ZombieBase* ahead = f.Still(2, p.x + 2.0f);
    ZombieBase* behind = f.Still(2, p.x - 2.0f);
    ZombieBase* above = f.Still(3, p.x + 0.5f);  // 1.63 up
    ZombieBase* out = f.Still(2, p.x + 2.8f);
    eng::ClipPlayer* body = gloom->clipController.Get();
    const int full = ahead->Hp(), hit = f.OneHit();
    bool started = false;
    for (int i = 0; i < 2000; ++i) {
        f.h.StepFrames(1);
        if (body->sequenceName() == "shoot") started = true;
        if (started && body->loopCount() > 0) break;
    }
    ASSERT_TRUE(started);
    EXPECT_EQ(full - ahead->Hp(), 4 * hit);
    EXPECT_EQ(full - behind->Hp(), 4 * hit);
    EXPECT_EQ(full - above->Hp(), 4 * hit);
    EXPECT_EQ(out->Hp(), full);
}

}  // namespace
