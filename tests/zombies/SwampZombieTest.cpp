// The swamp zombie and its sub-kinds from their template and rows: what each wears and how fast
// it walks, the headgear and door stages, the stool that keeps off lobbed shots, the pail that
// keeps off butter and the magnet that takes only the pail, the speed on the LAN, and a headless
// run across the swamp front against pults and a wall-nut.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "engine/physics/CapsuleCollider2D.h"
#include "net/NetCapture.h"
#include "net/NetCodes.h"
#include "net/NetRecords.h"
#include "plants/PlantBase.h"
#include "zombies/KindPlayFixture.h"
#include "zombies/SwampZombie.h"

namespace {

using test::KindPlayFixture;
using T = SwampZombieType;
const eng::Vec2 kFront{1.0f, 0.0f};  // a shot from the left, at a zombie facing left
const eng::Vec2 kFromAbove{0.0f, -1.0f};

SwampZombie* Make(KindPlayFixture& f, ZombieType kind) {
    return f.Spawn<SwampZombie>(kind, f.Cell(6, 1), 0.0f);
}

// What each sub-kind wears, where, its hit points, door, butter, flag and speed.
TEST(SwampZombie, SubKindsFromTheirRows) {
    enum Place { Hat, Pail };
    struct Case {
        ZombieType kind;
        T type;
        int hp, door;
        Place place;
        const char* look;  // the field of the headgear shown at full health
        bool butter, flag;
    };
    const Case cases[] = {
        {ZombieType::SwampNormal, T::Normal, 350, 0, Hat, "strawHat1", true, false},
        {ZombieType::StoolZombie, T::Stool, 640, 0, Pail, "cone1", true, false},
        {ZombieType::SwampBucket, T::Bucket, 1370, 0, Pail, "bucket1", false, false},
        {ZombieType::SwampDoor, T::Door, 350, 600, Hat, "strawHat1", true, false},
        {ZombieType::SwampDoorAndStool, T::DoorAndStool, 640, 1100, Pail, "cone1", true, false},
        {ZombieType::SwampDoorAndBucket, T::DoorAndBucket, 1370, 1100, Pail, "bucket1", false, false},
        {ZombieType::FlagSwampZombie, T::Flag, 350, 0, Hat, "strawHat1", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        KindPlayFixture f;
        SwampZombie* z = Make(f, c.kind);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->Type, c.type);
        EXPECT_EQ(z->Hp(), c.hp);
        EXPECT_EQ(z->GetTypeHp(), c.hp);
        EXPECT_EQ(z->DoorHp(), c.door);
        EXPECT_EQ(z->Template().name(), "SwampZombie");
        EXPECT_EQ(z->attackValue(), 50.0f);
        EXPECT_EQ(z->AnToSpeed(), 5.0f);
        const ZombiePart& place = c.place == Hat ? z->ConeRenderer : z->BucketRenderer;
        const ZombiePart& other = c.place == Hat ? z->BucketRenderer : z->ConeRenderer;
        EXPECT_TRUE(place.Shown());
        EXPECT_FALSE(other.Shown());
        const std::string look = place.Picture().path;
        const std::string want = std::string(c.look) == "strawHat1" ? z->strawHat1.path
                                 : std::string(c.look) == "cone1"   ? z->cone1.path
                                                                    : z->bucket1.path;
        EXPECT_EQ(look, want);
        EXPECT_EQ(z->DoorRenderer.Shown(), c.door > 0);
        EXPECT_EQ(z->doorArmSprites.front().Shown(), c.door > 0);
        EXPECT_EQ(z->RightArmSprites.front().Shown(), c.door == 0 && !c.flag);
        EXPECT_EQ(z->flagArmSprites.front().Shown(), c.flag);
        EXPECT_EQ(z->canButter, c.butter);
        if (c.flag)
            EXPECT_FLOAT_EQ(z->Speed(), 2.4f);
        else {
            EXPECT_GE(z->Speed(), 3.2f);
            EXPECT_LE(z->Speed(), 5.5f);
        }
    }
}

// The stage shown for each hit-point value: the stool's and pail's lists start above the kind's
// hit points, so the second stool is never seen; the door kind with a pail changes at 1000.
TEST(SwampZombie, HeadgearStages) {
    struct Step {
        int hp;
        int look;  // 1..3, 0 for none
    };
    struct Case {
        ZombieType kind;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {ZombieType::SwampNormal, {{349, 1}, {311, 1}, {310, 2}, {271, 2}, {270, 0}}},
        {ZombieType::StoolZombie, {{639, 1}, {501, 1}, {500, 3}, {271, 3}, {270, 0}}},
        {ZombieType::SwampBucket, {{1101, 1}, {1100, 2}, {741, 2}, {740, 3}, {271, 3}, {270, 0}}},
        {ZombieType::SwampDoorAndBucket, {{1001, 1}, {1000, 2}, {641, 2}, {640, 3}, {271, 3}, {270, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        KindPlayFixture f;
        SwampZombie* z = Make(f, c.kind);
        ASSERT_NE(z, nullptr);
        const bool hat = z->Type == T::Normal;
        const bool stool = z->Type == T::Stool;
        const eng::Sprite* looks[] = {nullptr,
                                      hat     ? &z->strawHat1
                                      : stool ? &z->cone1
                                              : &z->bucket1,
                                      hat     ? &z->strawHat2
                                      : stool ? &z->cone2
                                              : &z->bucket2,
                                      stool ? &z->cone3 : &z->bucket3};
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.hp);
            z->Hurt(z->Hp() - s.hp, {0.0f, 0.0f}, false, false);
            ASSERT_EQ(z->Hp(), s.hp);
            if (s.look == 0) {
                EXPECT_FALSE(z->EquipRenderer.Shown());
            } else {
                EXPECT_EQ(z->EquipRenderer.Picture().path, looks[s.look]->path);
            }
        }
    }
}

// The door wears from the front only, breaks at its kind's strength, and the door arms give way
// to the ordinary ones.
TEST(SwampZombie, DoorBreaksAtItsStrength) {
    struct Case {
        ZombieType kind;
        int door;
    };
    for (const Case& c : {Case{ZombieType::SwampDoor, 600}, Case{ZombieType::SwampDoorAndStool, 1100},
                          Case{ZombieType::SwampDoorAndBucket, 1100}}) {
        SCOPED_TRACE(c.door);
        KindPlayFixture f;
        SwampZombie* z = Make(f, c.kind);
        ASSERT_NE(z, nullptr);
        const int hp = z->Hp();
        z->Hurt(c.door - 1, kFront, false, false);
        EXPECT_EQ(z->DoorHp(), 1);
        EXPECT_TRUE(z->DoorRenderer.Shown());
        z->Hurt(1, kFront, false, false);
        EXPECT_EQ(z->DoorHp(), 0);
        EXPECT_EQ(z->Hp(), hp) << "the door took the whole hit";
        EXPECT_FALSE(z->DoorRenderer.Shown());
        EXPECT_FALSE(z->doorArmSprites.front().Shown());
        EXPECT_TRUE(z->RightArmSprites.front().Shown());
        z->Hurt(40, kFront, false, false);
        EXPECT_EQ(z->Hp(), hp - 40);
    }
}

// A lobbed shot coming down on a stool takes a twentieth while the stool is on; shots from the
// side and shots on the flag bearer's stool are taken whole.
TEST(SwampZombie, StoolKeepsOffLobs) {
    struct Case {
        ZombieType kind;
        int hpBefore;
        eng::Vec2 dir;
        int taken;
    };
    const Case cases[] = {
        {ZombieType::StoolZombie, 400, kFromAbove, 2},
        {ZombieType::StoolZombie, 271, kFromAbove, 2},
        {ZombieType::StoolZombie, 270, kFromAbove, 40},
        {ZombieType::StoolZombie, 400, kFront, 40},
        {ZombieType::SwampDoorAndStool, 400, {-0.3f, -1.0f}, 2},
        {ZombieType::SwampBucket, 400, kFromAbove, 40},
        {ZombieType::SwampNormal, 340, kFromAbove, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " at " << c.hpBefore);
        KindPlayFixture f;
        SwampZombie* z = Make(f, c.kind);
        ASSERT_NE(z, nullptr);
        z->DoorHp(0);
        z->Hp(c.hpBefore);
        z->Hurt(40, c.dir, false, false);
        EXPECT_EQ(c.hpBefore - z->Hp(), c.taken);
    }
    // The flag bearer with a stool has no such cover (its kind is made for a test only).
    KindPlayFixture f;
    SwampZombie* z = Make(f, ZombieType::SwampNormal);
    ASSERT_NE(z, nullptr);
    z->Type = T::FlagStool;
    z->Hp(400);
    EXPECT_EQ(z->HandleHurt(40, kFromAbove), 40);
    z->Type = T::Stool;
    EXPECT_EQ(z->HandleHurt(40, kFromAbove), 2);
}

// The pail keeps butter off until it falls; a magnet takes the pail (never the plank door, the
// stool or the hat) at once, without a falling copy, and the next hit lets butter in again.
TEST(SwampZombie, PailButterAndMagnet) {
    {
        KindPlayFixture f;
        SwampZombie* z = Make(f, ZombieType::SwampBucket);
        ASSERT_NE(z, nullptr);
        EXPECT_FALSE(z->canButter);
        z->Hurt(z->Hp() - 280, kFront, false, false);
        EXPECT_FALSE(z->canButter);
        z->Hurt(10, kFront, false, false);
        EXPECT_FALSE(z->EquipRenderer.Shown());
        EXPECT_TRUE(z->canButter);
        EXPECT_EQ(f.Active("EquipDropEF"), 1) << "the pail falls";
    }
    for (ZombieType kind : {ZombieType::SwampDoorAndBucket, ZombieType::SwampBucket}) {
        SCOPED_TRACE(static_cast<int>(kind));
        KindPlayFixture f;
        SwampZombie* z = Make(f, kind);
        ASSERT_NE(z, nullptr);
        const int door = z->DoorHp();
        EXPECT_EQ(z->GetEquipSprite(false).Picture().path, z->bucket1.path);
        EXPECT_TRUE(z->GetEquipSprite(true));
        EXPECT_EQ(z->Hp(), 270);
        EXPECT_EQ(z->DoorHp(), door) << "the plank door stays";
        EXPECT_FALSE(z->EquipRenderer.Shown());
        EXPECT_EQ(f.Active("EquipDropEF"), 0) << "a pulled pail does not fall";
        EXPECT_FALSE(z->GetEquipSprite(false)) << "only once";
        z->Hurt(10, {0.0f, 0.0f}, false, false);
        EXPECT_TRUE(z->canButter);
        EXPECT_TRUE(z->canIce);
        EXPECT_TRUE(z->canFrozen);
    }
    for (ZombieType kind : {ZombieType::SwampDoor, ZombieType::StoolZombie, ZombieType::SwampNormal}) {
        KindPlayFixture f;
        SwampZombie* z = Make(f, kind);
        ASSERT_NE(z, nullptr);
        EXPECT_FALSE(z->GetEquipSprite(true)) << static_cast<int>(kind);
        EXPECT_EQ(z->Hp(), z->MaxHP());
    }
    // The flag bearer with a pail can be buttered with it on.
    KindPlayFixture f;
    SwampZombie* z = Make(f, ZombieType::SwampNormal);
    ASSERT_NE(z, nullptr);
    z->Type = T::FlagBucket;
    z->Init(1, 1, f.Cell(6, 1)->Position, false);
    EXPECT_EQ(z->Hp(), 1370);
    EXPECT_TRUE(z->canButter);
    EXPECT_TRUE(z->flagArmSprites.front().Shown());
    EXPECT_FLOAT_EQ(z->Speed(), 2.2f);
}

// The arm falls below 180 once the door is gone; a lost arm stays lost when the door breaks.
TEST(SwampZombie, ArmFallsBelowItsThreshold) {
    KindPlayFixture f;
    SwampZombie* z = Make(f, ZombieType::SwampDoor);
    ASSERT_NE(z, nullptr);
    z->Hurt(200, {0.0f, 0.0f}, false, false);  // from behind: the body
    EXPECT_EQ(z->Hp(), 150);
    EXPECT_FALSE(z->isDropArm) << "the door arms still hold the door";
    z->Hurt(600, kFront, false, false);
    EXPECT_TRUE(z->isDropArm);
    EXPECT_FALSE(z->LowArmRenderer.Shown());
    EXPECT_EQ(z->UpArmRenderer.Picture().path, z->lostArm.path);
}

// The host sends the rolled speed after the spawn; a guest walks at it.
TEST(SwampZombie, SpeedOnTheLan) {
    KindPlayFixture f;
    f.Host();
    test::NetCapture net(f.h.world());
    SwampZombie* z = Make(f, ZombieType::SwampNormal);
    ASSERT_NE(z, nullptr);
    bool sent = false;
    for (const SynItem& s : net.Sent<net::HostMsg::SynBag>())
        if (s.Type == 2 && s.OnlineId == z->OnlineId && s.SynCode[0] == 2) {
            sent = true;
            EXPECT_EQ(s.SynCode, (std::array<int, 4>{2, 0, 0, 0}));
            EXPECT_FLOAT_EQ(s.Twofloat.x, z->RandomSpeed);
        }
    EXPECT_TRUE(sent);
    f.Guest();
    SynItem syn;
    syn.OnlineId = z->OnlineId;
    syn.Type = 2;
    syn.SynCode = {2, 0, 0, 0};
    syn.Twofloat = {3.3f, 0.0f};
    z->OnlineSynZombie(syn);
    EXPECT_FLOAT_EQ(z->RandomSpeed, 3.3f);
    EXPECT_FLOAT_EQ(z->Speed(), 3.3f);
}

// Swamp zombies cross the swamp front against a small defence. In lane 3 a stool zombie eats
// a wall-nut before the pool while a cabbage-pult lobs at it (each cabbage gets a twentieth
// through the stool); then repeaters come, whose peas wear the stool off. In lane 1 a pail zombie
// loses its pail to a repeater's peas and swims the pool, after which butter would stick. A line
// per act.
TEST(SwampZombieRun, CrossesTheSwampFrontUnderLobs) {
    KindPlayFixture f("FrontSwamp", 0.02f);
    ASSERT_NE(f.Stack(f.Cell(1, 3), {PlantType::Cabbagepult}), nullptr);
    PlantBase* nut = f.Stack(f.Cell(4, 3), {PlantType::WallNut});
    ASSERT_NE(f.Stack(f.Cell(1, 1), {PlantType::Cabbagepult}), nullptr);
    ASSERT_NE(nut, nullptr);
    eng::Ref<PlantBase> nutRef = nut;
    SwampZombie* stool = f.Enter<SwampZombie>(ZombieType::StoolZombie, 3);
    SwampZombie* pail = f.Enter<SwampZombie>(ZombieType::SwampBucket, 1);
    ASSERT_TRUE(stool && pail);
    eng::Ref<SwampZombie> s = stool, p = pail;
    int lastStool = stool->Hp();
    int smallHits = 0;
    bool swam = false, ate = false, ateFirst = false, stoolOff = false, pailOff = false;
    f.StepUntil(
        [&] {
            if (s) {
                const int now = s->Hp();
                if (now < lastStool && lastStool > 270 && lastStool - now <= 5 && smallHits++ < 3)
                    f.Act("SwampZombieRun", "a cabbage comes down on the stool: " +
                                                std::to_string(lastStool - now) + " of it gets through");
                if (!stoolOff && !s->EquipRenderer.Shown()) {
                    stoolOff = true;
                    f.Act("SwampZombieRun", "the stool falls at " + std::to_string(now) + " hit points");
                }
                if (!swam && s->InWater()) {
                    swam = true;
                    f.Act("SwampZombieRun", "the stool zombie swims the pool");
                }
                const bool beyondPool = s->Position().x < f.Cell(2, 3)->Position.x;
                if (s->State() == ZombieState::Attack && !beyondPool && !ateFirst) {
                    ateFirst = true;
                    f.Act("SwampZombieRun", "the stool zombie eats the wall-nut before the pool");
                    // The repeaters come now: their peas climb the step and would have
                    // finished both zombies on the high part.
                    EXPECT_NE(f.Stack(f.Cell(0, 3), {PlantType::Repeater}), nullptr);
                    EXPECT_NE(f.Stack(f.Cell(0, 1), {PlantType::Repeater}), nullptr);
                } else if (s->State() == ZombieState::Attack && beyondPool && !ate) {
                    ate = true;
                    f.Act("SwampZombieRun", "the stool zombie climbs out and eats the cabbage-pult");
                }
                lastStool = now;
            }
            if (p && !swam && p->InWater()) {
                swam = true;
                f.Act("SwampZombieRun", "the pail zombie swims the pool");
            }
            if (p && !pailOff && !p->EquipRenderer.Shown()) {
                pailOff = true;
                f.Act("SwampZombieRun",
                      "the pail falls at " + std::to_string(p->Hp()) +
                          " hit points; butter would stick now: " + (p->canButter ? "yes" : "no"));
            }
            return !s && !p;
        },
        240.0f);
    f.Act("SwampZombieRun", std::string("the stool zombie is ") + (s ? "still walking" : "down") +
                                ", the pail zombie " + (p ? "still walking" : "down") + ", the nut " +
                                (nutRef && !nut->isDead() ? "stands" : "is eaten"));
    EXPECT_GT(smallHits, 0) << "the stool kept off the lobs";
    EXPECT_TRUE(stoolOff);
    EXPECT_TRUE(pailOff);
    EXPECT_TRUE(swam);
    EXPECT_TRUE(ateFirst);
    EXPECT_FALSE(s) << "the repeater finished it";
}

}  // namespace
