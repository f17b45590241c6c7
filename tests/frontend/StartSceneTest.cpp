#include <cmath>
#include <set>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/Adventure.h"
#include "frontend/AdventureHand.h"
#include "frontend/Cloud.h"
#include "frontend/GreenSign.h"
#include "frontend/LevelSelector.h"
#include "frontend/MenuButton.h"
#include "frontend/MoreGameBackButton.h"
#include "frontend/StartSceneManager.h"
#include "tests/frontend/MenuFixture.h"

namespace {

float Brightness(MenuButton* b) { return b->REnderer->GetFloat("_Brightness"); }

// Hover highlights: brightening kinds with and without their sound.
TEST_F(MenuFixture, BrighteningButtonsHighlightWithTheirSound) {
    struct Case {
        const char* name;
        const char* sound;  // null: silent
    };
    const Case cases[] = {
        {"Adventure", "Bleep"},       {"MoreGameButton", "Bleep"}, {"MultiplayerButton", "Bleep"},
        {"HostButton", "Bleep"},      {"JoinButton", "Bleep"},     {"MultiplayerBackButton", nullptr},
        {"MultiplayerQuit", nullptr}, {"MailboxTable", nullptr},   {"EdgeJump", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* button = Get<MenuButton>(c.name);
        ASSERT_NE(button, nullptr);
        int before = Playing("Bleep");
        button->OnPointerEnter();
        EXPECT_FLOAT_EQ(Brightness(button), 1.3f);
        EXPECT_EQ(Playing("Bleep") - before, c.sound ? 1 : 0);
        button->OnPointerExit();
        EXPECT_FLOAT_EQ(Brightness(button), 1.0f);
    }
}

TEST_F(MenuFixture, SignsSwapTheirPictureInsteadOfBrightening) {
    for (const char* name : {"Helps", "Options", "Quit"}) {
        SCOPED_TRACE(name);
        auto* sign = Get<GreenSign>(name);
        eng::Sprite exit = sign->spriteRenderer->sprite();
        EXPECT_EQ(sign->ExitSprite, exit);
        sign->OnPointerEnter();
        EXPECT_EQ(sign->spriteRenderer->sprite(), sign->EnterGreen);
        EXPECT_FALSE(sign->EnterGreen == exit);
        EXPECT_FLOAT_EQ(Brightness(sign), 1.0f);
        sign->OnPointerExit();
        EXPECT_EQ(sign->spriteRenderer->sprite(), exit);
    }
    auto* back = Get<MoreGameBackButton>("MoreGameBackButton");
    back->OnPointerEnter();
    EXPECT_EQ(back->REnderer->sprite(), back->Light);
    back->OnPointerExit();
    EXPECT_EQ(back->REnderer->sprite(), back->Normal);
}

// The pointer over an interface element: no highlight and no sound, yet leaving still resets.
TEST_F(MenuFixture, HoverOverInterfaceIsIgnoredButLeavingResets) {
    eng::GameObject* canvas = world().CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    auto* cover = world().CreateObject("Cover", canvas->transform())->AddComponent<eng::Image>();
    cover->rectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    auto* adventure = Get<Adventure>("Adventure");
    eng::Vec2 onSign =
        eng::Camera::Main()->WorldToScreen(adventure->transform()->position() + eng::Vec2{0, 1.5f});

    // Through the real routing the interface hides the sign.
    h.PointerMove(onSign);
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(Brightness(adventure), 1.0f);
    EXPECT_EQ(Playing("Bleep"), 0);

    // And the button's own guard holds when it is told of the pointer anyway.
    adventure->REnderer->SetFloat("_Brightness", 1.3f);  // a highlight left from before the panel opened
    adventure->OnPointerEnter();
    EXPECT_EQ(Playing("Bleep"), 0);
    adventure->OnPointerExit();
    EXPECT_FLOAT_EQ(Brightness(adventure), 1.0f);
    adventure->OnPointerDown();
    EXPECT_FALSE(adventure->sequencing());

    // Without the cover the same pointer highlights it.
    cover->gameObject()->SetActive(false);
    h.PointerMove(onSign + eng::Vec2{1, 0});
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(Brightness(adventure), 1.3f);
    EXPECT_EQ(Playing("Bleep"), 1);
}

TEST_F(MenuFixture, HostAndJoinStayDarkAndSilentWhileOnline) {
    GameManager::Instance()->isOnline = true;
    for (const char* name : {"HostButton", "JoinButton"}) {
        SCOPED_TRACE(name);
        auto* button = Get<MenuButton>(name);
        button->OnPointerEnter();
        EXPECT_FLOAT_EQ(Brightness(button), 1.0f);
        button->OnPointerDown();
        EXPECT_EQ(Playing("Bleep") + Playing("Buzzer"), 0);
    }
}

TEST_F(MenuFixture, EntrancesFollowTheProfileWithoutReplayingTheBackdrop) {
    auto* menu = StartSceneManager::Instance();
    ASSERT_NE(menu, nullptr);
    // The first frame's replay found the backdrops' states.
    EXPECT_FALSE(world().log().Contains("has no state"));
    EXPECT_EQ(menu->BackLeft->currentStateName(), "idel");
    // No profile yet: both entrances hidden.
    EXPECT_EQ(menu->StoreTransform->localScale(), eng::Vec2(0, 0));
    EXPECT_EQ(menu->AlmanacTransform->localScale(), eng::Vec2(0, 0));

    struct Case {
        int storeLvl;
        bool almanac;
    };
    for (Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{0, true}}) {
        SCOPED_TRACE(c.storeLvl * 10 + c.almanac);
        h.StepSeconds(1.0f);
        float backTime = menu->BackLeft->normalizedTime();
        ASSERT_GT(backTime, 0.0f);
        LoadProfile(c.storeLvl, c.almanac);
        EXPECT_EQ(menu->StoreTransform->localScale(),
                  c.storeLvl > 0 ? eng::Vec2(0.6f, 0.6f) : eng::Vec2(0, 0));
        EXPECT_EQ(menu->AlmanacTransform->localScale(), c.almanac ? eng::Vec2(0.6f, 0.6f) : eng::Vec2(0, 0));
        EXPECT_FLOAT_EQ(menu->BackLeft->normalizedTime(), backTime);
    }
    // The name reaches the manager (and the sign, when there is one).
    EXPECT_EQ(menu->userName(), "tester!");

    // With PlayAnim the three backdrops start over.
    menu->LoadStartScence(true);
    for (auto* back : {&menu->BackLeft, &menu->BackCenter, &menu->BackRight})
        EXPECT_FLOAT_EQ((*back)->normalizedTime(), 0.0f);
}

// A selector that notes when the level would start.
class RecordingSelector : public LevelSelector {
public:
    void StartGame() override { startedAt.push_back(world().time().time); }
    std::vector<double> startedAt;
};

class HandFixture : public MenuFixture {
protected:
    void BeforeScene() override {
        selector = world().CreateObject("LevelSelector")->AddComponent<RecordingSelector>();
    }
    RecordingSelector* selector = nullptr;
};

TEST_F(HandFixture, ZombieHandSequenceStartsTheLevelAfterThreePointEightSeconds) {
    auto* adventure = Get<Adventure>("Adventure");
    auto* hand = AdventureHand::Instance();
    ASSERT_NE(hand, nullptr);
    ASSERT_EQ(hand->Masks.size(), 1u);
    eng::Transform* mask = hand->Masks[0].Get();
    EXPECT_EQ(hand->transform()->localScale(), eng::Vec2(0, 0));

    // Mask scale seen at each frame the clip announces.
    std::vector<std::pair<int, eng::Vec2>> seen;
    hand->clip->onFrameChanged.Add(hand->clip, [&](eng::ClipPlayer& p) {
        seen.push_back({p.currentFrame(), mask->localScale()});
    });

    double pressedAt = world().time().time;
    adventure->OnPointerDown();
    EXPECT_TRUE(adventure->isSparkle);
    EXPECT_EQ(hand->transform()->localScale(), eng::Vec2(2.2f, 2.2f));
    EXPECT_EQ(mask->localScale(), eng::Vec2(0.65f, 0.46f));
    for (const char* clip : {"GraveButton", "DirtRise", "GameOver"}) EXPECT_EQ(Playing(clip), 1) << clip;

    double laughAt = -1;
    float darkest = 1.0f;
    while (selector->startedAt.empty() && world().time().time - pressedAt < 5.0) {
        adventure->OnPointerDown();  // pressing again while it runs changes nothing
        h.StepFrames(1);
        if (laughAt < 0 && Playing("EvilLaugh") > 0) laughAt = world().time().time - pressedAt;
        darkest = std::min(darkest, adventure->REnderer->color().r);
    }
    ASSERT_EQ(selector->startedAt.size(), 1u);
    EXPECT_NEAR(selector->startedAt[0] - pressedAt, 3.8, 0.011);
    EXPECT_NEAR(laughAt, 1.2, 0.011);
    EXPECT_LE(darkest, 0.61f);  // the sign flashed down to 0.6

    // The masks are gone from frame 19 on, not before.
    ASSERT_GE(seen.size(), 20u);
    for (auto& [frame, scale] : seen) {
        eng::Vec2 expected =
            frame < AdventureHand::kMasksGoneFrame ? eng::Vec2(0.65f, 0.46f) : eng::Vec2(0, 0);
        EXPECT_EQ(scale, expected) << frame;
    }

    // Over: the hand is hidden, the sign white and still.
    EXPECT_FALSE(adventure->isSparkle);
    EXPECT_EQ(hand->transform()->localScale(), eng::Vec2(0, 0));
    EXPECT_EQ(adventure->REnderer->color(), eng::Color(1, 1, 1, 1));
    h.StepSeconds(0.5f);
    EXPECT_EQ(adventure->REnderer->color(), eng::Color(1, 1, 1, 1));
}

TEST_F(HandFixture, GuestCannotStartTheAdventure) {
    GameManager::Instance()->isOnline = true;  // joined: online without a server of its own
    ASSERT_TRUE(GameManager::Instance()->isClient());
    auto* adventure = Get<Adventure>("Adventure");
    adventure->OnPointerDown();
    EXPECT_FALSE(adventure->sequencing());
    EXPECT_FALSE(adventure->isSparkle);
    EXPECT_EQ(Playing("GraveButton"), 0);
    h.StepSeconds(4.0f);
    EXPECT_TRUE(selector->startedAt.empty());
}

// Every end of a pass draws a new speed and two different pictures.
TEST(CloudTest, EachPassDrawsANewSpeedAndTwoDifferentPictures) {
    test::Harness h(0.05f);
    h.world().MakeCurrent();
    // At the menu: areas out of the camera's view are put to sleep.
    h.world()
        .CreateObject("Main Camera")
        ->AddComponent<eng::Camera>()
        ->transform()
        ->SetPosition(StartSceneAreas::kMenu);
    BuildStartScene(h.world());
    auto* cloud = h.Find("Cloud1")->GetComponent<Cloud>();
    ASSERT_NE(cloud, nullptr);
    h.StepFrames(1);

    std::vector<float> speeds;
    std::set<std::string> pictures;
    float last = -1.0f;
    for (int i = 0; i < 6000 && speeds.size() < 5; ++i) {  // up to 300 s: several passes at any speed
        float s = cloud->animator->speed();
        if (s != last) {
            speeds.push_back(s);
            last = s;
            EXPECT_GE(s, Cloud::kMinSpeed);
            EXPECT_LE(s, Cloud::kMaxSpeed);
            EXPECT_FALSE(cloud->spriteRenderer->sprite() == cloud->spriteRenderer2->sprite());
            pictures.insert(cloud->spriteRenderer->sprite().path);
            pictures.insert(cloud->spriteRenderer2->sprite().path);
        }
        h.StepFrames(1);
    }
    EXPECT_GE(speeds.size(), 4u);
    EXPECT_GE(pictures.size(), 3u);
}

// A cloud whose drift runs on another object's animator: once the cloud is gone, the end of the
// pass calls nothing of it.
TEST(CloudTest, EndOfPassAfterTheCloudIsGoneCallsNothing) {
    test::Harness h(0.05f);
    h.world().MakeCurrent();
    BuildStartScene(h.world());
    eng::Animator* drift = h.Find("Cloud1")->GetComponent<eng::Animator>();
    auto* obj = h.world().CreateObject("Cloud");
    auto* cloud = obj->AddComponent<Cloud>();
    cloud->animator = drift;
    h.StepFrames(1);
    h.world().Destroy(obj);
    h.StepFrames(1);
    drift->Play("drift", 0.99f);
    drift->SetSpeed(1.0f);
    h.StepSeconds(2.0f);  // past frame 479: the event finds no method instead of a dead cloud
    EXPECT_TRUE(h.world().log().Contains("no method 'PlayOver'"));
}

TEST(CloudTest, OnePictureOnlyDoesNotHang) {
    test::Harness h;
    h.world().MakeCurrent();
    auto* obj = h.world().CreateObject("Cloud");
    auto* cloud = obj->AddComponent<Cloud>();
    cloud->spriteRenderer =
        h.world().CreateObject("A", obj->transform())->AddComponent<eng::SpriteRenderer>();
    cloud->spriteRenderer2 =
        h.world().CreateObject("B", obj->transform())->AddComponent<eng::SpriteRenderer>();
    eng::Sprite only{"art/startscene/Cloud1.svg", {3.4f, 1.7f}, {0.5f, 0.5f}};
    cloud->cloudSprites = {only, only};
    h.StepFrames(1);
    EXPECT_EQ(cloud->spriteRenderer2->sprite(), only);
    EXPECT_TRUE(h.world().log().Contains("two different pictures"));
}

// Jumps place the camera at once; glides arrive exactly at the area.
TEST_F(MenuFixture, ButtonsMoveTheCameraBetweenAreas) {
    struct Case {
        const char* button;
        eng::Vec2 target;
        bool jump;
        const char* sound;
    };
    const Case cases[] = {
        {"MoreGameButton", StartSceneAreas::kMoreGames, false, "GraveButton"},
        {"MoreGameBackButton", StartSceneAreas::kMenu, false, "GraveButton"},
        {"MultiplayerButton", StartSceneAreas::kMultiplayer, false, "GraveButton"},
        {"MultiplayerBackButton", StartSceneAreas::kMenu, false, "ButtonClick"},
        {"Helps", StartSceneAreas::kHelp, true, nullptr},
        {"MailboxTable", StartSceneAreas::kMenu, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        h.StepSeconds(2.0f);  // earlier sounds end
        eng::Vec2 from = Camera();
        Get<MenuButton>(c.button)->OnPointerDown();
        if (c.sound) {
            EXPECT_EQ(Playing(c.sound), 1);
        }
        if (c.jump) {
            EXPECT_EQ(Camera(), c.target);
            continue;
        }
        EXPECT_EQ(Camera(), from);
        h.StepSeconds(0.1f);
        eng::Vec2 mid = Camera();
        EXPECT_GT(std::fabs(mid.x - from.x), 0.1f);  // on its way
        EXPECT_LT(std::fabs(mid.x - from.x), std::fabs(c.target.x - from.x));
        h.StepSeconds(3.0f);
        EXPECT_EQ(Camera(), c.target);
        EXPECT_FALSE(CameraControl::Instance()->isMoving());
    }
    EXPECT_EQ(eng::Camera::Main()->transform()->z(), -10.0f);
}

TEST_F(MenuFixture, PressesThatLeadToClosedScreensBuzz) {
    h.StepSeconds(2.0f);
    Get<MenuButton>("Options")->OnPointerDown();
    EXPECT_EQ(Playing("Buzzer"), 1);
    // Offline the lobby slab and the multiplayer quit plank do nothing at all; online the lobby
    // is not open yet.
    for (const char* name : {"PvPButton", "MultiplayerQuit"}) {
        SCOPED_TRACE(name);
        h.StepSeconds(2.0f);
        Get<MenuButton>(name)->OnPointerDown();
        EXPECT_EQ(Playing("Buzzer"), 0);
    }
    GameManager::Instance()->isOnline = true;
    h.StepSeconds(2.0f);
    Get<MenuButton>("PvPButton")->OnPointerDown();
    EXPECT_EQ(Playing("Buzzer"), 1);
}

}  // namespace
