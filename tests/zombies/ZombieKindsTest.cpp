// The basic zombie and its sub-kinds built from the real template: stats and wear stages per
// sub-kind, what falls off and when (the arm, the headgear, the door; a door holder keeps its arm
// while the door stands), the magnet's pull, the burnt corpse, the body pieces as the clip's
// texture slots, the hit sounds and the rise out of the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/FrontYard.h"
#include "core/AudioManager.h"
#include "core/CameraControl.h"
#include "core/EFAudio.h"
#include "core/GameConf.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/anim/AnimLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "net/NetRecords.h"
#include "support/WorldFixture.h"
#include "zombies/ArmDropEF.h"
#include "zombies/CharredZombie.h"
#include "zombies/EquipDropEF.h"
#include "zombies/HeadDropEF.h"
#include "zombies/Zombie.h"
#include "zombies/ZombieAnimEvent.h"
#include "zombies/ZombieOutGround.h"

namespace {

using T = NormalZombieType;
const std::string kArt = "art/zombies/Zombie/";

struct ZombieKindFixture : test::WorldFixture {
    FrontYard* yard = nullptr;
    ZombieKindFixture() {
        Make<MapManager>();
        FrontYard::RegisterClass(h.world());
        RegisterZombieBodies();
        h.StepFrames(1);
        yard = FrontYards();
    }
    Zombie* Spawn(T type, int lane = 2, float x = 3.0f) {
        eng::GameObject* go = PoolManager::Instance().GetObj(GameConf::Get().Zombie);
        if (!go) return nullptr;
        auto* z = go->GetComponent<Zombie>();
        z->Type = type;
        Grid* g = maps->GetGridByWorldPos(yard, {x, 0.0f}, lane);
        z->Init(lane, 1, {x, g ? g->Position.y : 0.0f}, true);
        return z;
    }
    static std::string Shown(const ZombiePart& p) { return p.Shown() ? p.Picture().path : ""; }
};

const eng::Vec2 kFront{1.0f, 0.0f};  // a shot travelling right hits a left-facing zombie's front
const eng::Vec2 kBehind{-1.0f, 0.0f};

}  // namespace

// Hit points, door, speed and bite of each sub-kind, and the wear stage shown at the edges of
// each stage: the last stage whose threshold is at or above the hit points.
TEST(ZombieKinds, SubKindStatsAndStages) {
    struct Stage {
        int hp;
        std::string pic;  // "" = the piece is gone
    };
    struct Case {
        T type;
        int maxHp, maxDoor;
        float speed;        // 0 = rolled
        const char* piece;  // "cone", "bucket" or ""
        std::vector<Stage> stages;
    };
    const std::vector<Stage> cone = {{640, "cone"},  {521, "cone"},  {520, "cone2"}, {401, "cone2"},
                                     {400, "cone3"}, {271, "cone3"}, {270, ""}};
    const std::vector<Stage> bucket = {{1370, "bucket"}, {1001, "bucket"}, {1000, "bucket2"},
                                       {641, "bucket2"}, {640, "bucket3"}, {271, "bucket3"},
                                       {270, ""}};
    const Case cases[] = {{T::Normal, 270, 0, 0, "", {}},
                          {T::Cone, 640, 0, 0, "cone", cone},
                          {T::Bucket, 1370, 0, 0, "bucket", bucket},
                          {T::Door, 270, 1100, 0, "", {}},
                          {T::DoorAndCone, 640, 1100, 0, "cone", cone},
                          {T::DoorAndBucket, 1370, 1100, 0, "bucket", bucket},
                          {T::Flag, 270, 0, 2.4f, "", {}},
                          {T::FlagCone, 640, 0, 2.3f, "cone", cone},
                          {T::FlagBucket, 1370, 0, 2.2f, "bucket", bucket}};
    ZombieKindFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Zombie* z = f.Spawn(c.type);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->Hp(), c.maxHp);
        EXPECT_EQ(z->MaxDoorHp, c.maxDoor);
        EXPECT_EQ(z->DoorHp(), c.maxDoor);
        EXPECT_EQ(z->attackValue(), 50.0f);
        EXPECT_EQ(z->AnToSpeed(), 5.0f);
        if (c.speed > 0) {
            EXPECT_FLOAT_EQ(z->Speed(), c.speed);
        } else {
            EXPECT_GE(z->Speed(), 3.2f);
            EXPECT_LE(z->Speed(), 5.5f);
        }
        EXPECT_EQ(ZombieKindFixture::Shown(z->DoorRenderer), c.maxDoor ? kArt + "door.svg" : "");
        EXPECT_EQ(ZombieKindFixture::Shown(z->ConeRenderer).empty(), std::string(c.piece) != "cone");
        EXPECT_EQ(ZombieKindFixture::Shown(z->BucketRenderer).empty(), std::string(c.piece) != "bucket");
        // door arms while the door stands; the flag arm in place of the near arm
        EXPECT_EQ(z->doorArmSprites[0].Shown(), c.maxDoor > 0);
        EXPECT_EQ(z->flagArmSprites[0].Shown(), c.speed > 0);
        EXPECT_EQ(z->LowArmRenderer.Shown(), c.maxDoor == 0 && c.speed == 0);
        for (const Stage& s : c.stages) {
            z->Hp(s.hp);
            EXPECT_EQ(ZombieKindFixture::Shown(z->EquipRenderer), s.pic.empty() ? "" : kArt + s.pic + ".svg")
                << s.hp;
        }
        PoolManager::Instance().PushObj(GameConf::Get().Zombie, z->gameObject());
    }
    EXPECT_EQ(Zombie::MaxHPOf(static_cast<T>(42)), 270) << "a sub-kind outside the list is a plain zombie";

    // What the factory writes for each zombie kind of this class; the flag with a cone has none.
    const std::pair<ZombieType, T> kinds[] = {
        {ZombieType::NormalZombie, T::Normal},     {ZombieType::ConeZombie, T::Cone},
        {ZombieType::BucketZombie, T::Bucket},     {ZombieType::DoorZombie, T::Door},
        {ZombieType::DoorAndCone, T::DoorAndCone}, {ZombieType::DoorAndBucket, T::DoorAndBucket},
        {ZombieType::FlagZombie, T::Flag},         {ZombieType::FlagBucketZombie, T::FlagBucket}};
    for (const auto& [kind, sub] : kinds) {
        T got = T::FlagCone;
        EXPECT_TRUE(Zombie::SubKindOf(kind, got));
        EXPECT_EQ(got, sub);
    }
    T none = T::Normal;
    EXPECT_FALSE(Zombie::SubKindOf(ZombieType::FlagConeZombie, none));
    EXPECT_FALSE(Zombie::SubKindOf(ZombieType::PaperZombie, none));

    // A guest walks at the speed the host rolled once its record arrives.
    Zombie* guest = f.Spawn(T::Door);
    SynItem syn;
    syn.Type = 2;
    syn.SynCode = {2, 0, 0, 0};
    syn.Twofloat = {4.9f, 0.0f};
    guest->OnlineSyn(syn);
    EXPECT_FLOAT_EQ(guest->Speed(), 4.9f);
}

// The door: front hits wear it down stage by stage and the overflow of the breaking hit goes on
// to the body; it falls as a drop effect, and so does the headgear once its last stage is gone.
TEST(ZombieKinds, DoorAndHeadgearFallAsEffects) {
    ZombieKindFixture f;
    Zombie* z = f.Spawn(T::DoorAndBucket);
    z->Hurt(340, kFront, false, false);  // 1100 -> 760
    EXPECT_EQ(ZombieKindFixture::Shown(z->DoorRenderer), kArt + "door2.svg");
    EXPECT_EQ(z->Hp(), 1370);
    z->Hurt(400, kFront, false, false);  // 760 -> 360
    EXPECT_EQ(ZombieKindFixture::Shown(z->DoorRenderer), kArt + "door3.svg");
    EXPECT_EQ(f.Active("EquipDropEF"), 0);
    z->Hurt(500, kFront, false, false);  // the door breaks with 140 to spare
    EXPECT_EQ(z->Hp(), 1230);
    EXPECT_FALSE(z->DoorRenderer.Shown());
    EXPECT_EQ(f.Active("EquipDropEF"), 1);
    auto drops = f.ActiveObjects("EquipDropEF");
    ASSERT_FALSE(drops.empty());
    EXPECT_EQ(drops[0]->GetComponent<EquipDropEF>()->EquipRE->sprite().path, kArt + "door3.svg")
        << "the door falls as it looked";
    EXPECT_FALSE(z->doorArmSprites[0].Shown());
    EXPECT_TRUE(z->LowArmRenderer.Shown());
    z->Hurt(1230 - 270, kFront, false, false);
    EXPECT_FALSE(z->EquipRenderer.Shown());
    EXPECT_EQ(f.Active("EquipDropEF"), 2) << "the bucket follows";
}

// The forearm falls below 180 hit points; a zombie still holding its door keeps it until the door
// goes, and then loses it at once.
TEST(ZombieKinds, ArmFallsBelow180ButADoorHolderKeepsItUntilTheDoorGoes) {
    ZombieKindFixture f;
    Zombie* plain = f.Spawn(T::Normal, 1);
    plain->Hurt(90, kFront, false, false);  // 180: not below yet
    EXPECT_FALSE(plain->isDropArm);
    plain->Hurt(1, kFront, false, false);
    EXPECT_TRUE(plain->isDropArm);
    EXPECT_FALSE(plain->LowArmRenderer.Shown());
    EXPECT_FALSE(plain->MidArmRenderer.Shown());
    EXPECT_EQ(plain->UpArmRenderer.Picture().path, kArt + "arm1_lost.svg");
    EXPECT_EQ(f.Active("ArmDropEF"), 1);
    plain->Hurt(1, kFront, false, false);
    EXPECT_EQ(f.Active("ArmDropEF"), 1) << "once per life";

    Zombie* door = f.Spawn(T::Door, 3);
    door->Hurt(150, kBehind, false, false);  // from behind: the body, door untouched
    EXPECT_EQ(door->Hp(), 120);
    EXPECT_EQ(door->DoorHp(), 1100);
    EXPECT_FALSE(door->isDropArm) << "the door holder keeps its arm";
    door->Hurt(1100, kFront, false, false);
    EXPECT_TRUE(door->isDropArm) << "the arm goes with the door";
    EXPECT_FALSE(door->LowArmRenderer.Shown());
    EXPECT_EQ(f.Active("ArmDropEF"), 2);
    // the ordinary arms come back with the door gone, but not the fallen forearm
    EXPECT_TRUE(door->UpArmRenderer.Shown());
    EXPECT_TRUE(door->LeftArmSprites[0].Shown());
    door->State(ZombieState::Attack);
    EXPECT_FALSE(door->MidArmRenderer.Shown());
}

// A magnet takes the door first and the bucket next, neither falling as an effect; cones and
// bare heads are not metal.
TEST(ZombieKinds, MagnetTakesDoorThenBucketWithoutDrops) {
    ZombieKindFixture f;
    Zombie* z = f.Spawn(T::DoorAndBucket);
    EXPECT_TRUE(z->GetEquipSprite(false) == z->DoorRenderer);
    EXPECT_EQ(z->DoorHp(), 1100) << "asking takes nothing";
    EXPECT_TRUE(z->GetEquipSprite(true) == z->DoorRenderer);
    EXPECT_EQ(z->DoorHp(), 0);
    EXPECT_TRUE(z->GetEquipSprite(true) == z->BucketRenderer);
    EXPECT_EQ(z->Hp(), 270);
    EXPECT_FALSE(z->GetEquipSprite(true));
    EXPECT_EQ(f.Active("EquipDropEF"), 0);
    EXPECT_FALSE(f.Spawn(T::Cone, 0)->GetEquipSprite(false));
}

// A blast on land leaves a charred corpse at the zombie's place plus its offset and removes the
// zombie at once.
TEST(ZombieKinds, BlastLeavesACharredCorpse) {
    ZombieKindFixture f;
    Zombie* z = f.Spawn(T::Cone, 2, 2.0f);
    const eng::Vec2 at = z->Position();
    z->BoomHurt(1800, false);
    auto corpses = f.ActiveObjects("CharredZombie");
    ASSERT_EQ(corpses.size(), 1u);
    EXPECT_NEAR(corpses[0]->transform()->position().x, at.x - 0.66f, 1e-4f);
    EXPECT_NEAR(corpses[0]->transform()->position().y, at.y + 1.426f, 1e-4f);
    EXPECT_EQ(z->State(), ZombieState::Dead);
}

// Every body piece the code works on is a slot the clip has, and what the code puts on a piece
// is what the clip draws.
TEST(ZombieKinds, BodyPiecesAreTheClipsSlots) {
    ZombieKindFixture f;
    Zombie* z = f.Spawn(T::Cone);
    auto* clip = z->AnimTranform()->gameObject()->GetComponent<eng::ClipPlayer>();
    ASSERT_TRUE(clip && clip->clip());
    std::vector<ZombiePart> pieces = {z->UpArmRenderer,  z->MidArmRenderer, z->LowArmRenderer,
                                      z->HeadRenderer,   z->JawRenderer,    z->ConeRenderer,
                                      z->BucketRenderer, z->DoorRenderer};
    for (const auto* list :
         {&z->LeftArmSprites, &z->RightArmSprites, &z->flagArmSprites, &z->doorArmSprites, &z->headSprites})
        pieces.insert(pieces.end(), list->begin(), list->end());
    for (const ZombiePart& p : pieces) {
        EXPECT_EQ(p.renderer.Get(), clip);
        EXPECT_TRUE(clip->clip()->textureSlots().count(p.slot)) << p.slot;
    }
    for (const ZombiePart& p : z->Seaweeds)
        EXPECT_TRUE(p.renderer && p.slot.empty()) << "a sprite of its own";
    const auto& slots = clip->clip()->textureSlots();
    EXPECT_EQ(clip->PartSprite(slots.at("_ConeTex")).path, kArt + "cone.svg");
    EXPECT_EQ(clip->PartSprite(slots.at("_BucketTex")).path, ZombiePart::NonePicture().path);
    EXPECT_EQ(clip->PartSprite(slots.at("_DoorTex")).path, ZombiePart::NonePicture().path);
    z->Hp(500);
    EXPECT_EQ(clip->PartSprite(slots.at("_ConeTex")).path, kArt + "cone2.svg");
}

// What each hit sounds like: the headgear's material on a hard hit while it is worn, the door's
// metal on a hit to the door, a splat on anything else.
TEST(ZombieKinds, HitSoundsFollowTheMaterialHit) {
    ZombieKindFixture f;
    EFAudio::RegisterClass(f.h.world());
    AudioManager* audio = f.h.Make<AudioManager>("AudioManager");
    f.h.Make<CameraControl>("Main Camera")->CurrMap = f.yard;  // sounds play on the shown yard
    struct Case {
        const char* name;
        T type;
        int hpBefore;  // 0: full
        bool hard;
        eng::Vec2 dir;
        std::vector<std::string> family;
    };
    const std::vector<std::string> splats = {"splat1", "splat2", "splat3"};
    const std::vector<std::string> plastic = {"PlasticHit1", "PlasticHit2"};
    const std::vector<std::string> metal = {"ShieldHit1", "ShieldHit2"};
    const Case cases[] = {
        {"cone, hard", T::Cone, 0, true, kFront, plastic},
        {"bucket, hard", T::FlagBucket, 0, true, kFront, metal},
        {"cone, soft", T::Cone, 0, false, kFront, splats},
        {"cone gone, hard", T::Cone, 270, true, kFront, splats},
        {"bare, hard", T::Normal, 0, true, kFront, splats},
        {"door from the front", T::DoorAndCone, 0, true, kFront, metal},
        {"door kind from behind", T::DoorAndCone, 0, true, kBehind, plastic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int round = 0; round < 6; ++round) {
            Zombie* z = f.Spawn(c.type);
            if (c.hpBefore) z->Hp(c.hpBefore);
            f.h.StepSeconds(1.0f);  // the last sounds end
            z->Hurt(5, c.dir, c.hard, true);
            std::vector<std::string> played;
            for (eng::Transform* t : audio->transform()->children())
                if (t->gameObject()->activeSelf())
                    if (auto* ef = t->gameObject()->GetComponent<EFAudio>())
                        played.push_back(ef->PlayClipName);
            ASSERT_EQ(played.size(), 1u);
            EXPECT_NE(std::find(c.family.begin(), c.family.end(), played[0]), c.family.end()) << played[0];
            PoolManager::Instance().PushObj(GameConf::Get().Zombie, z->gameObject());
        }
    }
}

// Rising: on land with the hand, the climb waits for the hand (1 s), then the zombie comes up
// 2.5 units at 6 a second to the cell's centre line and the callback runs once; out of water it
// waits 0.4 s without hand or dirt and ends half a unit below the centre line.
TEST(ZombieKinds, RisesOutOfGroundAndWater) {
    struct Case {
        const char* name;
        bool water, needArm;
        float wait, end;
    };
    const Case cases[] = {{"land, hand", false, true, 1.0f, 0.0f},
                          {"land, no hand", false, false, 0.4f, 0.0f},
                          {"water", true, true, 0.4f, -0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZombieKindFixture f;
        Grid* cell = f.yard->GridList()[2 * 9 + 6];
        cell->isWaterGrid = c.water;
        Zombie* z = f.Spawn(T::Normal, 2, cell->Position.x);
        z->CreateInit(true, cell, false, 1);  // the spawner's still figure until it is up
        eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().ZombieOutGround);
        ASSERT_NE(obj, nullptr);
        auto* rise = obj->GetComponent<ZombieOutGround>();
        int done = 0;
        rise->CreateInit(
            cell, z, [&done] { ++done; }, c.needArm);
        EXPECT_NEAR(z->Position().y, cell->Position.y - 2.5f, 1e-4f);
        EXPECT_EQ(rise->HandUp->gameObject()->activeSelf(), !c.water && c.needArm);
        EXPECT_EQ(rise->DirtParticle->gameObject()->activeSelf(), !c.water);
        if (!c.water && c.needArm) {
            EXPECT_EQ(rise->HandUp->currentStateName(), "handup");
        }
        EXPECT_EQ(rise->Mask->frontOrder(), 2 * 200 + 192);
        f.h.StepSeconds(c.wait - 0.05f);
        EXPECT_FALSE(rise->isStart);
        EXPECT_NEAR(z->Position().y, cell->Position.y - 2.5f, 1e-4f) << "still waiting";
        f.h.StepSeconds(0.1f);
        EXPECT_TRUE(rise->isStart);
        f.h.StepSeconds((2.5f + c.end) / 6.0f - 0.1f);
        EXPECT_EQ(done, 0);
        f.h.StepSeconds(0.1f);
        EXPECT_EQ(done, 1);
        EXPECT_NEAR(z->Position().y, cell->Position.y + c.end, 1e-4f);
        EXPECT_FALSE(obj->activeSelf()) << "back in the pool";
        f.h.StepSeconds(0.5f);
        EXPECT_EQ(done, 1);
    }
}
