// A headless battle scene: basic zombies of mixed sub-kinds walk in from the right edge of the
// front yard, stop at a row of wall-nuts and eat, are shot down from the front, and leave the board
// through their death clips.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "board/FrontYard.h"
#include "board/GobalLight.h"
#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "core/SkyManager.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "support/Harness.h"
#include "zombies/ArmDropEF.h"
#include "zombies/CharredZombie.h"
#include "zombies/EquipDropEF.h"
#include "zombies/HeadDropEF.h"
#include "zombies/Zombie.h"
#include "zombies/ZombieAnimEvent.h"
#include "zombies/ZombieManager.h"

namespace {
using T = NormalZombieType;
}

// Runs a whole fight with the real classes. Managers and class registrations come first, because
// the map, the plants and the zombies are all created from them later. The phases build on each
// other: nuts, two waves, eating, shooting, then the empty board.
TEST(ZombieRun, MixedBasicZombiesWalkInEatTheNutsAndDie) {
    test::Harness h;
    h.Make<SkyManager>("SkyManager");
    h.Make<GobalLight>("GobalLight");
    LVManager* lvm = h.Make<LVManager>("LVManager");
    h.Make<LV>("LV");
    MapManager* maps = h.Make<MapManager>("MapManager");
    h.Make<CameraControl>("Main Camera");
    FrontYard::RegisterClass(h.world());
    Zombie::RegisterClass(h.world());
    ZombieAnimEvent::RegisterClass(h.world());
    ArmDropEF::RegisterClass(h.world());
    EquipDropEF::RegisterClass(h.world());
    HeadDropEF::RegisterClass(h.world());
    CharredZombie::RegisterClass(h.world());
    ZombieManager::RegisterClass(h.world());
    ZombieManager* zm = h.Make<ZombieManager>("ZombieManager");
    h.StepFrames(1);
    maps->CreateMap({TemplateRef("FrontYard")});
    MapBase* yard = maps->GetMap(0);

    // A wall-nut on column 6 of every lane, from the plant factory.
    PlantManager* plants = h.Make<PlantManager>("PlantManager");
    PlantManager::RegisterClasses(h.world());
    std::vector<eng::Ref<PlantBase>> nuts;
    for (int lane = 0; lane < 5; ++lane) {
        // Cells are stored lane by lane, nine to a lane, so column 6 of lane 2 is index 2 * 9 + 6
        // = 24.
        Grid* g = yard->GridList()[static_cast<size_t>(lane * 9 + 6)];
        PlantBase* p = plants->GetNewPlant(PlantType::WallNut);
        ASSERT_NE(p, nullptr);
        p->InitForPlace(g, 20, false);
        g->CurrPlantBase(p);
        plants->AddPlant(p);
        nuts.emplace_back(p);
    }
    // Baseline for the bite check. The nuts need this many hit points because they must be damaged
    // yet still standing after both waves have eaten.
    const float fullNut = nuts[0]->Hp();
    ASSERT_GE(fullNut, 4000.0f);
    const T kinds[] = {T::Normal,        T::Cone, T::Bucket,     T::Door,   T::DoorAndCone,
                       T::DoorAndBucket, T::Flag, T::FlagBucket, T::Normal, T::FlagCone};
    // Waves enter at the registry's spawn line on the right edge, two per lane.
    lvm->currLVState = LVState::Fighting;
    std::vector<Zombie*> zs;
    for (int i = 0; i < 10; ++i) {
        // Entries 0 to 4 fill the five lanes and 5 to 9 fill them again, so Normal and
        // DoorAndBucket share lane 0.
        const int lane = i % 5;
        ZombieType kind = ZombieType::NormalZombie;
        for (ZombieType k : {ZombieType::NormalZombie, ZombieType::ConeZombie, ZombieType::BucketZombie,
                             ZombieType::DoorZombie, ZombieType::DoorAndCone, ZombieType::DoorAndBucket,
                             ZombieType::FlagZombie, ZombieType::FlagBucketZombie}) {
            // Looks the table up backwards: SubKindOf turns a kind into its sub-kind, and the kind
            // whose answer equals kinds[i] is taken. Without a match, kind stays NormalZombie,
            // which is why FlagCone needs the line below.
            NormalZombieType sub{};
            if (Zombie::SubKindOf(k, sub) && sub == kinds[i]) kind = k;
        }
        if (kinds[i] == T::FlagCone) kind = ZombieType::ConeZombie;  // no kind makes it
        const size_t before = zm->zombies.size();
        ASSERT_TRUE(zm->UpdateZombie(kind, yard->transform()->position(), lane));
        ASSERT_EQ(zm->zombies.size(), before + 1);
        // A new zombie is added at the end of the list, so the last entry is the one just spawned.
        auto* z = dynamic_cast<Zombie*>(zm->zombies.back().Get());
        ASSERT_NE(z, nullptr);
        EXPECT_GT(z->Position().x, 8.0f) << "enters at the right edge";
        zs.push_back(z);
        // Lets the first five walk ahead before the second wave enters on the same lanes.
        if (i == 4) h.StepSeconds(1.5f);
    }
    int allDead = 0;
    // Starts at a value the list cannot have here, so the 0 checked at the end must come from the
    // callback.
    size_t liveAtCall = 99;
    zm->AddAllZombieDeadAction(zm, [&] {
        ++allDead;
        liveAtCall = zm->zombies.size();
    });
    std::map<Zombie*, bool> ate;
    // Ends as soon as each zombie has been seen attacking at least once. The limit of 6000 frames
    // turns a stuck zombie into a failed check instead of an endless loop.
    for (int s = 0; s < 6000 && ate.size() < zs.size(); ++s) {
        h.StepFrames(1);
        for (Zombie* z : zs)
            if (z->State() == ZombieState::Attack) ate[z] = true;
    }
    ASSERT_EQ(ate.size(), zs.size()) << "every zombie reached the nuts and bit";
    h.StepSeconds(3.0f);
    const float nutX = yard->GridList()[6]->Position.x;
    for (auto& p : nuts) {
        ASSERT_TRUE(p) << "still standing";
        EXPECT_LT(p->Hp(), fullNut) << "bitten";
    }
    for (Zombie* z : zs) EXPECT_GT(z->Position().x, nutX) << "held at the nut";

    // shots from the front until every zombie is down
    for (int s = 0; s < 3000 && !zm->zombies.empty(); ++s) {
        // A hit of 40 every tenth frame means at most 300 hits, or 12000 damage, per zombie before
        // the loop gives up. Zombies at 0 are not shot again and are left to their death clips.
        if (s % 10 == 0)
            for (Zombie* z : zs)
                if (z->Hp() > 0) z->Hurt(40, {1.0f, 0.0f}, false, true);
        h.StepFrames(1);
    }
    EXPECT_TRUE(zm->zombies.empty());
    EXPECT_EQ(allDead, 1) << "once, after the last";
    // The callback runs after the last zombie has left the list, not while it is still in it.
    EXPECT_EQ(liveAtCall, 0u);
    // Further frames, to show that an empty board does not report the win a second time.
    h.StepSeconds(2.0f);
    EXPECT_EQ(allDead, 1);
}
