// The lane cleaners: launch by an enemy zombie within reach or touching the trigger (not a
// hypnotised one), the drive that kills every enemy zombie it meets, leaving the board (and the
// yard's list) past x 8, the host's launch record and the guest that waits for it, and the
// water: a lawn mower sinks and is gone, a pool cleaner dives and comes up again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/LawnMower.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "net/NetRecords.h"
#include "net/SocketServer.h"
#include "zombies/ZombieFixture.h"

namespace {

struct MowerFixture : test::ZombieFixture {
    MowerFixture() {
        Make<GameManager, SocketServer>();
        ZombieHooks::Of(h.world()).getZombiesByLine = [this](int line, eng::Vec2 p, float dis, bool getHyp,
                                                             bool needCapsule) {
            std::vector<ZombieBase*> out;
            for (auto& r : getHyp ? hypno : live) {
                ZombieBase* z = r.Get();
                if (!z || z->CurrLine() != line) continue;
                if (needCapsule && !(z->capsuleCollider2D && z->capsuleCollider2D->enabled())) continue;
                if (std::fabs(z->Position().x - p.x) < dis) out.push_back(z);
            }
            return out;
        };
        h.StepFrames(1);
    }
    LawnMower* Mower(int lane) {
        for (auto& r : yard->mowers)
            if (r && r->OnlineID == lane) return r.Get();
        return nullptr;
    }
    // A zombie standing at the mower's x (or dx right of it) that does not walk.
    test::TestZombie* At(LawnMower* m, float dx) {
        test::TestZombie* z = Spawn(m->OnlineID, m->transform()->position().x + dx);
        z->gameObject()->SetTag("Zombie");
        z->State(ZombieState::Idel);
        return z;
    }
};

}  // namespace

TEST(Mower, LaunchDriveKillAndLeave) {
    MowerFixture f;
    LawnMower* m = f.Mower(2);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->IsRun);
    EXPECT_FLOAT_EQ(m->animator->speed(), 0.0f);
    test::TestZombie* hypno = f.At(m, 0.1f);
    hypno->hypZombie();
    f.h.StepFrames(2);
    EXPECT_FALSE(m->IsRun) << "a hypnotised zombie launches nothing";
    // two zombies in reach die in the same frame; the hypnotised one is spared
    eng::Ref<ZombieBase> a(f.At(m, 0.15f)), b(f.At(m, -0.1f)), far(f.At(m, 3.0f));
    f.h.StepFrames(1);
    EXPECT_TRUE(m->IsRun);
    EXPECT_FLOAT_EQ(m->animator->speed(), 1.0f);
    f.h.StepFrames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(hypno->gameObject()->activeInHierarchy());
    EXPECT_NE(hypno->State(), ZombieState::Dead);
    ASSERT_TRUE(far);
    // 5 units a second along its lane; the one further on goes too
    const float x0 = m->transform()->position().x;
    f.h.StepSeconds(0.5f);
    EXPECT_NEAR(m->transform()->position().x - x0, 2.5f, 0.1f);
    f.h.StepSeconds(0.5f);
    EXPECT_FALSE(far);
    eng::Ref<LawnMower> gone(m);
    f.h.StepSeconds(3.0f);
    EXPECT_FALSE(gone) << "past x 8 it leaves the board";
    EXPECT_EQ(f.yard->mowers.size(), 4u) << "and the yard's list";
    EXPECT_EQ(f.Mower(2), nullptr);
}

// A zombie touching the trigger launches the cleaner even before it is within 0.2.
TEST(Mower, TheTriggerLaunchesItToo) {
    MowerFixture f;
    LawnMower* m = f.Mower(1);
    test::TestZombie* z = f.At(m, 0.6f);
    ASSERT_NE(z->capsuleCollider2D.Get(), nullptr);
    m->OnTriggerEnter2D(z->capsuleCollider2D.Get());
    EXPECT_TRUE(m->IsRun);
    // one of another lane does not
    LawnMower* other = f.Mower(3);
    other->OnTriggerEnter2D(z->capsuleCollider2D.Get());
    EXPECT_FALSE(other->IsRun);
}

// Only the host decides: it tells the guests the lane; a guest's own cleaner waits for that
// record, found by lane even after another cleaner left the list.
TEST(Mower, TheHostLaunchesTheGuestsCleaner) {
    MowerFixture f;
    f.gm->isOnline = true;
    f.server->isServerOpen = false;  // a guest
    LawnMower* m = f.Mower(4);
    f.At(m, 0.1f);
    f.h.StepFrames(2);
    EXPECT_FALSE(m->IsRun);
    f.h.world().Destroy(f.Mower(0)->gameObject());
    f.yard->mowers.erase(f.yard->mowers.begin());
    f.yard->SynMap(::SynMap{f.yard->Position(), {1, 4, 0, 0}});
    EXPECT_TRUE(m->IsRun);
    EXPECT_FALSE(f.Mower(3)->IsRun);
}

// Open water: a lawn mower sinks 0.4 and is gone; a pool cleaner dives, holds its kill frame
// for one frame only, and comes up past the last water cell. A frozen cell is ground.
TEST(Mower, WaterSinksTheMowerAndThePoolCleanerSwims) {
    for (bool pool : {false, true}) {
        SCOPED_TRACE(pool);
        MowerFixture f;
        for (int col : {2, 3}) f.Cell(col, 1)->isWaterGrid = true;
        f.Cell(5, 1)->isWaterGrid = true;
        f.Cell(5, 1)->isIce = true;
        LawnMower* m = f.Mower(1);
        if (pool) {
            // the back yard's pool cleaner in place of the mower
            eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().PoolCleaner);
            ASSERT_NE(obj, nullptr);
            auto* pc = obj->GetComponent<PoolCleaner>();
            Grid* first = f.Cell(0, 1);
            pc->Init(first, m->transform()->position());
            pc->OnlineID = 1;
            f.h.world().Destroy(m->gameObject());
            m = pc;
        }
        eng::Ref<LawnMower> ref(m);
        const float y0 = m->transform()->position().y;
        m->Launch(false);
        float lowest = y0;
        bool killFrame = false;
        for (int i = 0; i < 200 && ref; ++i) {
            if (pool && i == 60) {  // a zombie in the pool's second cell
                test::TestZombie* z = f.Spawn(1, m->transform()->position().x + 0.1f);
                z->State(ZombieState::Idel);
            }
            f.h.StepFrames(1);
            if (!ref) break;
            lowest = std::min(lowest, m->transform()->position().y);
            if (pool && m->animator->GetInteger("Change") == 1) {
                EXPECT_FALSE(killFrame) << "Change is 1 for one frame";
                killFrame = true;
            } else {
                killFrame = false;
            }
            if (pool && m->transform()->position().x > f.Cell(4, 1)->Position.x + 0.7f) break;
        }
        if (!pool) {
            EXPECT_FALSE(ref) << "the lawn mower sank";
            EXPECT_NEAR(lowest, y0 - 0.4f, 0.05f);
            continue;
        }
        ASSERT_TRUE(ref);
        EXPECT_NEAR(lowest, y0 - 0.4f - 0.0f, 0.45f);
        EXPECT_FALSE(m->inWater()) << "up again past the last water cell";
        EXPECT_NEAR(m->transform()->position().y, f.Cell(4, 1)->Position.y, 0.05f);
        EXPECT_TRUE(m->animator->IsInState("PoolCleaner"));
    }
}
