/*
 * Checks the pooled one-shot effects: a cloud, a fire and a splash that share one template. Take
 * gets an object from the pool, CreateInit picks clip, place, colour and sorting order by type,
 * and the object returns itself to the pool when the clip enters its last frame. Because objects
 * are reused, the tests also look for leftovers of an earlier life, such as a second frame handler
 * or an old tint.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "board/MapBase.h"
#include "core/EFObj.h"
#include "core/GameManager.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "support/Harness.h"

namespace {

// Runs at 60 steps per second. The harness is declared first because the manager's initialiser
// already uses it, and the template is registered before the first Take.
struct EffectFixture {
    test::Harness h{1.0f / 60.0f};
    GameManager* gm = h.Make<GameManager>("GameManager");
    EffectFixture() { EFObj::RegisterClass(h.world()); }
    // Gives null when the pool yields no object, so a test can stop there instead of following a
    // null pointer.
    EFObj* Take() {
        eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().EFObj);
        return obj ? obj->GetComponent<EFObj>() : nullptr;
    }
};

}  // namespace

TEST(EFObj, PlaysItsClipOnceAndParksOnTheLastFrame) {
    EffectFixture f;
    for (int type : {1, 2, 3}) {
        EFObj* ef = f.Take();
        ASSERT_NE(ef, nullptr);
        ef->CreateInit(1.5f, -2.0f, type, eng::Color{1, 1, 1, 1}, 407);
        eng::ClipPlayer* clip = ef->clipController.Get();
        ASSERT_NE(clip, nullptr);
        const char* expected = type == 1 ? "DoomCloud" : type == 2 ? "Fire" : "Spalsh";
        EXPECT_EQ(clip->clipName(), expected);
        ASSERT_GT(clip->frameCount(), 4) << expected;
        EXPECT_EQ(clip->sortingOrder(), 407);
        EXPECT_EQ(ef->transform()->position(), (eng::Vec2{1.5f, -2.0f}));

        int last = clip->frameCount() - 1;
        int frames = 0;
        // The limit of 600 steps, ten seconds, keeps a clip that never ends from hanging the test.
        while (ef->gameObject()->activeSelf() && frames < 600) {
            EXPECT_LT(clip->currentFrame(), last) << "still showing an earlier frame";
            f.h.StepFrames(1);
            ++frames;
        }
        EXPECT_FALSE(ef->gameObject()->activeSelf()) << expected << " parked";
        EXPECT_EQ(clip->currentFrame(), last) << "parked in the frame that entered the last one";
        EXPECT_EQ(ef->transform()->parent()->gameObject()->name(), "EFObj");
        EXPECT_EQ(PoolManager::Instance().ParkedCount(GameConf::Get().EFObj.Resolve()), 1u);
        // The next take reuses it: the old life's frame handler has ended, and the new one is
        // subscribed once.
        EXPECT_EQ(f.Take(), ef);
        EXPECT_EQ(clip->onFrameChanged.Count(), 0u);
        ef->CreateInit(0, 0, 1, eng::Color{1, 1, 1, 1}, 0);
        // Initialising twice without parking in between must replace the frame handler. With two
        // handlers, one pass through the last frame would park the object twice.
        ef->CreateInit(0, 0, 1, eng::Color{1, 1, 1, 1}, 0);
        EXPECT_EQ(clip->onFrameChanged.Count(), 1u);
        // Parks it by hand, because the next type expects to find exactly one parked object at its
        // end.
        PoolManager::Instance().PushObj(GameConf::Get().EFObj, ef->gameObject());
    }
}

TEST(EFObj, SplashTakesTheYardColourAndOtherEffectsKeepTheGivenOne) {
    EffectFixture f;
    const eng::Color given{0.2f, 0.4f, 0.6f, 1.0f};
    // Static, so that the lambda below can use it without a capture.
    static constexpr Color32 kSwamp{102, 128, 51, 204};
    const eng::Color swamp = kSwamp.ToColor();
    EFObj* ef = f.Take();
    ef->CreateInit(0, 0, 3, given, 0);
    EXPECT_EQ(ef->clipController->GetMaterialColor("_Color"), given) << "no yard: the given colour";

    // A yard with a tinted splash spanning x -5..5 around the origin.
    struct SwampYard : MapBase {
        std::vector<Grid*> none;
        Vec2Int MapGridNum() const override { return {0, 0}; }
        eng::Vec2 MapHalfLengthWidth() const override { return {5, 5}; }
        const std::vector<Grid*>& GridList() const override { return none; }
        void InitMap() override {}
        void TimeInitMap(int) override {}
        void TimeChange(int) override {}
    };
    // The builder only sets the splash colour. The yard stands at the origin with a half width of
    // 5, so x = 1 is on it and x = 9 is not.
    f.h.world().templates().Register("SwampTest", [](eng::World& w) {
        eng::GameObject* obj = w.CreateObject("SwampTest");
        obj->AddComponent<SwampYard>()->splashColor_ = kSwamp;
        return obj;
    });
    f.h.Make<MapManager>("MapManager")->CreateMap({TemplateRef("SwampTest")});
    ef->CreateInit(1, 0, 3, given, 0);
    EXPECT_EQ(ef->clipController->GetMaterialColor("_Color"), swamp);
    ef->CreateInit(9, 0, 3, given, 0);
    EXPECT_EQ(ef->clipController->GetMaterialColor("_Color"), given);
    ef->CreateInit(1, 0, 1, given, 0);
    EXPECT_EQ(ef->clipController->GetMaterialColor("_Color"), given)
        << "only splashes take the yard's colour";
}

TEST(EFObj, EffectsDrawSomethingMidway) {
    EffectFixture f;
    f.h.world().CreateObject("Main Camera")->AddComponent<eng::Camera>();
    for (int type : {1, 2, 3}) {
        EFObj* ef = f.Take();
        ef->CreateInit(0, -1.5f, type, eng::Color{1, 1, 1, 1}, 0);
        // At 60 steps per second this is 0.5 s for the cloud and 0.25 s for the others.
        f.h.StepFrames(type == 1 ? 30 : 15);  // about half of each clip
        SDL_Surface* shot = eng::Screenshot::RenderWorld(f.h.world(), 480, 270);
        ASSERT_NE(shot, nullptr);
        int painted = 0;
        // Every third pixel each way gives 160 * 90 = 14400 samples. The mask drops the top byte
        // and keeps the other three, so a sample counts when any of those is not zero.
        for (int y = 0; y < 270; y += 3)
            for (int x = 0; x < 480; x += 3)
                if ((eng::Screenshot::PixelAt(shot, x, y) & 0x00FFFFFFu) != 0) ++painted;
        // With the variable set, each picture is also written to that folder for viewing; the test
        // result does not depend on it.
        if (const char* dir = SDL_getenv("LAWN_SHOT_DIR"))
            eng::Screenshot::SavePng(shot, std::string(dir) + "/efobj" + std::to_string(type) + ".png");
        // The surface belongs to the caller and must be freed once it has been sampled and saved.
        SDL_FreeSurface(shot);
        EXPECT_GT(painted, 40) << "effect " << type << " is visible";
        // Parked before the next type, so that each picture holds one effect only.
        PoolManager::Instance().PushObj(GameConf::Get().EFObj, ef->gameObject());
    }
}
