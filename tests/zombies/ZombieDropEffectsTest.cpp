// The pieces zombies shed and the corpse a blast leaves: falls, bounces, fades, water, mirroring
// and the trip back to the pool.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "support/Harness.h"
#include "zombies/ArmDropEF.h"
#include "zombies/CharredZombie.h"
#include "zombies/EquipDropEF.h"
#include "zombies/HeadDropEF.h"

namespace {

struct DropFixture {
    test::Harness h{0.01f};
    std::unique_ptr<Grid> cell;
    DropFixture() {
        ArmDropEF::RegisterClass(h.world());
        EquipDropEF::RegisterClass(h.world());
        HeadDropEF::RegisterClass(h.world());
        CharredZombie::RegisterClass(h.world());
        cell = std::make_unique<Grid>(Vec2Int{3, 2}, eng::Vec2{1.0f, -2.0f}, &h.world().table());
    }
    template <class T>
    T* Take(const TemplateRef& tmpl) {
        eng::GameObject* o = PoolManager::Instance().GetObj(tmpl);
        return o ? o->GetComponent<T>() : nullptr;
    }
    static DropPiece Piece(eng::Vec2 at, int order = 0) {
        DropPiece p;
        p.position = at;
        p.sprite = {"art/zombies/Zombie/cone.svg", {0, 0}, {0.5f, 0.5f}};
        p.order = order;
        return p;
    }
    // Steps until the object is parked (inactive) or the limit runs out; returns the frames.
    int StepUntilParked(eng::Component* c, int limit = 1000) {
        int n = 0;
        while (c->gameObject()->activeSelf() && n < limit) {
            h.StepFrames(1);
            ++n;
        }
        return n;
    }
};

}  // namespace

// A piece falls from rest onto its cell and fades there; over open water it fades while still
// falling and never lands; an iced water cell holds it like ground. It always drifts away
// behind the zombie.
TEST(ZombieDropEffects, EquipmentLandsOrSinksByTheCell) {
    struct Case {
        const char* name;
        bool water, ice, facingLeft;
        bool lands;
    };
    const Case cases[] = {{"ground, facing left", false, false, true, true},
                          {"iced water, facing right", true, true, false, true},
                          {"open water", true, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DropFixture f;
        f.cell->isWaterGrid = c.water;
        f.cell->isIce = c.ice;
        auto* ef = f.Take<EquipDropEF>(GameConf::Get().EquipDropEF);
        ASSERT_NE(ef, nullptr);
        const DropPiece cone = DropFixture::Piece({1.2f, -0.3f});
        ef->CreateInit(500, f.cell.get(), &cone, {1, 1}, c.facingLeft);
        EXPECT_EQ(ef->EquipRE->sortingOrder(), 501);
        EXPECT_EQ(ef->EquipRE->sprite().path, cone.sprite.path);
        EXPECT_EQ(ef->DirctDisappear, c.water && !c.ice);
        EXPECT_GE(ef->RotationSpeed, 0.1f);
        EXPECT_LE(ef->RotationSpeed, 2.0f);
        EXPECT_GE(std::abs(ef->HorizontalSpeed), 1.5f);
        EXPECT_LE(std::abs(ef->HorizontalSpeed), 3.0f);
        EXPECT_EQ(ef->HorizontalSpeed > 0, c.facingLeft);

        const float ground = -2.0f - 0.2f;
        float lowest = 10.0f, fadedAbove = 10.0f;
        int frames = 0;
        while (ef->gameObject()->activeSelf() && frames < 2000) {
            f.h.StepFrames(1);
            ++frames;
            const float y = ef->transform()->position().y;
            lowest = std::min(lowest, y);
            if (ef->EquipRE->color().a < 1.0f) fadedAbove = std::min(fadedAbove, y);
        }
        ASSERT_FALSE(ef->gameObject()->activeSelf()) << "faded and parked";
        if (c.lands) {
            EXPECT_LE(lowest, ground);
            EXPECT_GT(lowest, ground - 0.2f) << "stops where it lands";
            EXPECT_LE(fadedAbove, ground) << "fades only once down";
        } else {
            EXPECT_GT(fadedAbove, ground) << "fades while still falling";
        }
        EXPECT_EQ(PoolManager::Instance().ParkedCount(GameConf::Get().EquipDropEF.Resolve()), 1u);
    }
}

// The head is thrown up and bounces once fewer than its count each time, lying still after its
// last landing; over water it never bounces.
TEST(ZombieDropEffects, HeadBouncesItsCountAndNeverOnWater) {
    for (int jumps : {2, 3, -1}) {
        SCOPED_TRACE(jumps);
        DropFixture f;
        f.cell->isWaterGrid = jumps < 0;
        auto* ef = f.Take<HeadDropEF>(GameConf::Get().HeadDropEF);
        ASSERT_NE(ef, nullptr);
        const std::vector<DropPiece> head = {DropFixture::Piece({1.0f, -0.5f}, 7),
                                             DropFixture::Piece({1.0f, -0.6f}, 8)};
        ef->CreateInit(300, f.cell.get(), &head[0], head, {1, 1}, true);
        EXPECT_GE(ef->NormalUpSpeed, 2.0f);
        EXPECT_LE(ef->NormalUpSpeed, 3.0f);
        EXPECT_TRUE(ef->JumpNum == 2 || ef->JumpNum == 3);
        if (jumps > 0) ef->JumpNum = jumps;
        ASSERT_EQ(ef->renderers.size(), 2u);
        EXPECT_EQ(ef->renderers[1]->sortingOrder(), 8) << "each copy keeps its piece's own order";

        const float ground = -2.0f - 0.4f;
        int landings = 0;
        bool above = true;
        while (ef->gameObject()->activeSelf()) {
            f.h.StepFrames(1);
            const bool nowAbove = ef->transform()->position().y > ground;
            if (above && !nowAbove) ++landings;
            above = nowAbove;
            ASSERT_LT(landings, 10);
        }
        EXPECT_EQ(landings, jumps < 0 ? 0 : jumps);
    }
}

// A head with more pieces than any before grows the copies; a later one with fewer hides the
// surplus. An arm without a hand falls from the forearm with only the forearm showing.
TEST(ZombieDropEffects, CopiesFollowTheirSources) {
    DropFixture f;
    auto* head = f.Take<HeadDropEF>(GameConf::Get().HeadDropEF);
    const std::vector<DropPiece> three = {DropFixture::Piece({0, 0}), DropFixture::Piece({0, 0.1f}),
                                          DropFixture::Piece({0, 0.2f})};
    head->CreateInit(100, f.cell.get(), &three[0], three, {1, 1}, true);
    PoolManager::Instance().PushObj(GameConf::Get().HeadDropEF, head->gameObject());
    ASSERT_EQ(f.Take<HeadDropEF>(GameConf::Get().HeadDropEF), head);
    const std::vector<DropPiece> one = {DropFixture::Piece({0, 0})};
    head->CreateInit(100, f.cell.get(), &one[0], one, {1, 1}, true);
    ASSERT_EQ(head->renderers.size(), 3u);
    EXPECT_EQ(head->renderers[0]->transform()->localScale(), (eng::Vec2{1, 1}));
    for (size_t i : {1u, 2u}) EXPECT_EQ(head->renderers[i]->transform()->localScale(), (eng::Vec2{0, 0}));

    // A piece with no cell to fall onto does not hang in the air: it goes back to the pool.
    auto* lost = f.Take<EquipDropEF>(GameConf::Get().EquipDropEF);
    lost->CreateInit(100, nullptr, &one[0], {1, 1}, true);
    f.h.StepFrames(1);
    EXPECT_FALSE(lost->gameObject()->activeSelf());

    auto* arm = f.Take<ArmDropEF>(GameConf::Get().ArmDropEF);
    ASSERT_NE(arm, nullptr);
    const DropPiece mid = DropFixture::Piece({2.0f, -1.0f});
    arm->CreateInit(400, f.cell.get(), &mid, nullptr, {-1, 1}, false);
    EXPECT_EQ(arm->transform()->position(), mid.position);
    EXPECT_EQ(arm->MidArmRE->sortingOrder(), 403);
    EXPECT_EQ(arm->LowArmRE->transform()->localScale(), (eng::Vec2{0, 0}));
    EXPECT_EQ(arm->Rotation->localScale(), (eng::Vec2{-1, 1}));
    EXPECT_LT(arm->HorizontalSpeed, 0.0f);
    f.StepUntilParked(arm);
    EXPECT_FALSE(arm->gameObject()->activeSelf());
}

// The corpse stands at the zombie's place plus the kind's offset, mirrored with the zombie; a
// family without its own clip burns as the basic zombie; the corpse parks on its last frame.
TEST(ZombieDropEffects, CharredCorpseMirrorsFallsBackAndCrumbles) {
    DropFixture f;
    auto* corpse = f.Take<CharredZombie>(GameConf::Get().CharredZombie);
    ASSERT_NE(corpse, nullptr);
    corpse->InitCharred(1, {2.0f, -1.0f}, {-0.66f, 1.426f}, 530, false);
    EXPECT_LT(corpse->transform()->localScale().x, 0.0f);
    EXPECT_NEAR(corpse->transform()->position().x, 2.66f, 1e-5f);
    EXPECT_NEAR(corpse->transform()->position().y, 0.426f, 1e-5f);
    eng::ClipPlayer* clip = corpse->ClipController();
    EXPECT_EQ(clip->sortingOrder(), 530);
    EXPECT_EQ(clip->clipName(), "CharredZombie");
    ASSERT_GT(clip->frameCount(), 10);
    f.StepUntilParked(corpse);
    EXPECT_FALSE(corpse->gameObject()->activeSelf());
    EXPECT_EQ(clip->currentFrame(), clip->frameCount() - 1);

    ASSERT_EQ(f.Take<CharredZombie>(GameConf::Get().CharredZombie), corpse);
    corpse->Gargantuar = "CharredZombie";  // stands in for the giant's own clip
    corpse->Swampgar = {"art/zombies/Charred/body.svg", {0, 0}, {0.5f, 0.5f}};
    corpse->InitCharred(7, {0, 0}, {-0.8f, 1.65f}, 0, true);
    EXPECT_GT(corpse->transform()->localScale().x, 0.0f);
    EXPECT_EQ(clip->newSprite().path, "art/zombies/Charred/body.svg");
    corpse->InitCharred(4, {0, 0}, {-0.8f, 1.65f}, 0, true);
    EXPECT_TRUE(clip->newSprite().empty()) << "the giant's own picture again";
    EXPECT_EQ(clip->onFrameChanged.Count(), 1u);
    // the kinds with a corpse of their own play it; the others (and unknown kinds) the basic one
    for (const auto& [kind, name] : std::vector<std::pair<int, std::string>>{{2, "CharredCatapult"},
                                                                             {3, "CharredDigger"},
                                                                             {5, "CharredImp"},
                                                                             {6, "CharredZombie"},
                                                                             {0, "CharredZombie"},
                                                                             {99, "CharredZombie"}})
        EXPECT_EQ(corpse->ClipFor(kind), name) << kind;
}
