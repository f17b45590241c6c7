#include <gtest/gtest.h>

#include <string>

#include "board/MapBase.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/LevelDisPlay.h"
#include "frontend/LevelSelector.h"
#include "frontend/MapInfoIcon.h"
#include "frontend/SelectMap.h"
#include "frontend/SwampStone.h"
#include "frontend/YardStone.h"
#include "game/GameRoot.h"
#include "hud/UIManager.h"
#include "support/Harness.h"
#include "support/PictureInk.h"

namespace {

// The game scene as the binary builds it, with a profile loaded the way the game loads one.
class PickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.world().MakeCurrent();
        BuildGameScene(h.world());
    }
    // Before the first frame the game finds the profile as on a second start.
    void Load(int lastAdventureId, bool swampOpen = false) {
        UserSave save;
        save.playerName = "tester";
        save.LastAdventureId = lastAdventureId;
        save.SwampOpen = swampOpen;
        GameManager* gm = GameManager::Instance();
        gm->LoadSave(save, gm->SavePath + "/tester");
        h.StepFrames(1);
    }
    LevelSelector* sel() { return LevelSelector::Instance(); }
    SelectMap* map() { return SelectMap::Instance(); }
    LvSave& Level(int n) { return GameManager::Instance()->CurrLvSeries.LvSaves.at(n - 1); }
    std::string TileName(int k) { return sel()->Tile(k)->LevelText->text(); }
    int Playing(const std::string& clip) {
        auto& counts = AudioManager::Instance()->EfAudioNum;
        auto it = counts.find(clip);
        return it == counts.end() ? 0 : it->second;
    }
    template <class T>
    T* Stone(const char* name) {
        eng::GameObject* obj = h.Find(name);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    // A press through the window, on the middle of the stone's face.
    void Press(WayStone* stone) { h.ClickWorld(stone->transform()->position() + eng::Vec2{0.0f, 0.6f}); }
    test::Harness h;
};

TEST_F(PickerTest, OpensOnThePageOfTheLevelToContinue) {
    struct Case {
        int last;
        int page;
        int tile;
    };
    // Pages start at 1, 5, 9 and so on. Level 6 is on the page starting at 5, as its second tile;
    // level 4 is still on the first page, as its last; level 51 is on the page starting at 49, as
    // its third.
    for (Case c : {Case{10006, 5, 2}, Case{10004, 1, 4}, Case{10001, 1, 1}, Case{10051, 49, 3}}) {
        Load(c.last);
        sel()->OpenAndInit();
        EXPECT_EQ(sel()->CurrIndex, c.page) << c.last;
        ASSERT_TRUE(sel()->SelectedLvSave) << c.last;
        EXPECT_EQ(sel()->SelectedLvSave->LvId, c.last);
        EXPECT_EQ(sel()->Tile(c.tile)->REnderer->color(), LevelDisPlay::kHover) << c.last;
        EXPECT_EQ(Playing("ButtonClick"), 0);  // chosen by code: silent
        sel()->CloseSelector();
    }
    // The sign shows the selected level's world and number.
    EXPECT_EQ(sel()->AdventureText->text(), "1-51");
}

TEST_F(PickerTest, OtherWorldSelectedOpensOnItsFirstLevel) {
    Load(10006, true);
    // Stones count from 0 while series ids count from 1, so Stones[1] selects series 2. The level
    // to continue, 10006, belongs to series 1, which leaves the selector to fall back to 20001.
    map()->Stones[1]->SelectThis();
    EXPECT_EQ(map()->CurrLvSeriesId(), 2);
    sel()->OpenAndInit();
    EXPECT_EQ(sel()->CurrIndex, 1);
    ASSERT_TRUE(sel()->SelectedLvSave);
    EXPECT_EQ(sel()->SelectedLvSave->LvId, 20001);
    EXPECT_EQ(TileName(1), "关卡2-1");
}

TEST_F(PickerTest, ClosedSwampShowsTheLockAndKeepsTheBoardShut) {
    Load(10001);
    map()->Stones[1]->SelectThis();
    // The lock and the text are shown and hidden by scale: a scale of zero means hidden, though
    // the object still exists.
    EXPECT_EQ(map()->Lock->transform()->localScale(), eng::Vec2(1.5f, 1.5f));
    EXPECT_EQ(map()->Text->transform()->localScale(), eng::Vec2(0.0f, 0.0f));
    EXPECT_FALSE(map()->BoardCollider->enabled());
    EXPECT_EQ(map()->MapSprite->color(), SelectMap::kLockedMap);
    // The first world's progress stays loaded, and the board cannot open the selector.
    EXPECT_EQ(Level(1).LvId, 10001);
    // Called directly, past the disabled collider, so this shows that the board refuses by itself
    // as well.
    map()->OnPointerDown();
    EXPECT_FALSE(sel()->IsShown());

    map()->Stones[0]->SelectThis();
    EXPECT_TRUE(map()->BoardCollider->enabled());
    EXPECT_EQ(map()->Lock->transform()->localScale(), eng::Vec2(0.0f, 0.0f));
    map()->OnPointerDown();
    EXPECT_TRUE(sel()->IsShown());
    EXPECT_TRUE(UIManager::Instance()->IsFocused(sel()->gameObject()));
    sel()->CloseSelector();
    EXPECT_FALSE(UIManager::Instance()->ModalBackground->activeInHierarchy());
}

TEST_F(PickerTest, LevelOpensOnceTheOneBeforeIsPassedOnEitherDifficulty) {
    Load(10001);
    // Set before the selector opens, since opening works out the locks. Level 2 opens because
    // level 1 is passed; level 3 stays locked because level 2 is passed on neither difficulty.
    Level(1).HardPNum = 1;  // passed on hard only
    sel()->OpenAndInit();
    auto locked = [&](int k) { return sel()->Tile(k)->IsLocked(); };
    EXPECT_FALSE(locked(1));
    EXPECT_FALSE(locked(2));
    EXPECT_TRUE(locked(3));
    EXPECT_EQ(sel()->Tile(3)->MapImage->color(), LevelDisPlay::kLockedPreview);
    // The locks are worked out again on the other difficulty, and the pass on hard still opens
    // level 2.
    sel()->ChangeHard();
    sel()->UpdateLevelDis();
    EXPECT_FALSE(locked(2));

    // A locked tile pressed in the shown selector buzzes and selects nothing.
    sel()->Tile(3)->OnPointerClick();
    EXPECT_EQ(Playing("Buzzer"), 1);
    EXPECT_EQ(sel()->SelectedLvSave->LvId, 10001);
    sel()->Tile(2)->OnPointerClick();
    // A count of exactly 1 also shows that neither opening the selector nor the locked tile played
    // this clip.
    EXPECT_EQ(Playing("ButtonClick"), 1);
    EXPECT_EQ(sel()->SelectedLvSave->LvId, 10002);
    EXPECT_EQ(sel()->Tile(2)->REnderer->color(), LevelDisPlay::kHover);
    EXPECT_EQ(sel()->Tile(1)->REnderer->color(), LevelDisPlay::kNormal);
}

TEST_F(PickerTest, PagingStopsAtBothEndsAndKeepsTheSelection) {
    Load(10005);
    sel()->OpenAndInit();
    // Taken as a baseline: the two LevelUp calls below may add one sound between them, for the
    // step from 5 to 1.
    const int sounds = Playing("GraveButton");
    sel()->LevelUp();
    EXPECT_EQ(sel()->CurrIndex, 1);
    sel()->LevelUp();  // past the first page: nothing, silently
    EXPECT_EQ(sel()->CurrIndex, 1);
    EXPECT_EQ(Playing("GraveButton"), sounds + 1);
    // The first tile now holds level 1, while the selected level 5 is off the page, so no
    // highlight may stay behind on the tile.
    EXPECT_EQ(sel()->Tile(1)->REnderer->color(), LevelDisPlay::kNormal);
    // Twelve steps of four lead from 1 to 49; the other eight presses must change nothing.
    for (int i = 0; i < 20; ++i) sel()->LevelDown();
    EXPECT_EQ(sel()->CurrIndex, 49);  // 51 levels: 49, 50, 51 and an empty tile
    EXPECT_EQ(TileName(3), "关卡1-51");
    EXPECT_EQ(TileName(4), LevelDisPlay::kEmptyText);
    EXPECT_TRUE(sel()->Tile(4)->IsEmpty());
    EXPECT_EQ(sel()->SelectedLvSave->LvId, 10005);
    while (sel()->CurrIndex > 5) sel()->LevelUp();
    EXPECT_EQ(sel()->Tile(1)->REnderer->color(), LevelDisPlay::kHover);  // the selection's page again
}

TEST_F(PickerTest, InfoPanelShowsNameRecordAndDifficulty) {
    Load(10001);
    Level(1).PassNum = 1;
    // A time of zero with one pass must read as a real record: the pass count, not the time,
    // decides whether a time is shown.
    Level(1).PassTime = 0;
    Level(1).HardPNum = 0;
    sel()->OpenAndInit();
    EXPECT_EQ(sel()->Title->text(), "关卡1-1");
    EXPECT_EQ(sel()->PassNumContent->text(), "1次");
    EXPECT_EQ(sel()->PassTimeContent->text(), "0秒");
    EXPECT_EQ(sel()->Difficulty->text(), "简单");
    sel()->ChangeHard();
    EXPECT_FALSE(sel()->IsEasy);
    EXPECT_EQ(sel()->Difficulty->text(), "困难");
    EXPECT_EQ(sel()->Difficulty->color(), LevelSelector::kHardColor);
    // The record follows the difficulty at once, without UpdateLevelDis: hard has no passes,
    // though easy has one.
    EXPECT_EQ(sel()->PassNumContent->text(), "未通过");
    EXPECT_EQ(sel()->PassTimeContent->text(), "--:--");
    sel()->ChangeHard();
    EXPECT_EQ(sel()->Difficulty->color(), LevelSelector::kEasyColor);
    // One icon per yard of the level, marked yes.
    ASSERT_EQ(sel()->IconGroup->transform()->children().size(), 1u);
    auto* icon = sel()->IconGroup->transform()->children()[0]->gameObject()->GetComponent<MapInfoIcon>();
    EXPECT_EQ(icon->IconImage->sprite().path, "art/yard/FrontYardGoto.svg");
    EXPECT_EQ(icon->YesImage->sprite().path, icon->YesSprite.path);
    // Level 1-3 has rain.
    Level(2).PassNum = 1;
    // Level 2 was marked as passed behind the selector's back, so the tiles need a refresh before
    // the third one accepts a press.
    sel()->UpdateLevelDis();
    sel()->Tile(3)->OnPointerClick();
    EXPECT_EQ(sel()->WeatherContent->text(), " 有雨");
    // Still one icon after a second selection: the old icons are replaced, not added to.
    EXPECT_EQ(sel()->IconGroup->transform()->children().size(), 1u);
}

TEST_F(PickerTest, YardIconsShowEachYardsOwnPicture) {
    // Level 1-10 is fought in the front and the back yard.
    Load(10010);
    sel()->OpenAndInit();
    ASSERT_EQ(sel()->SelectedLvSave->LvId, 10010);
    const auto& icons = sel()->IconGroup->transform()->children();
    ASSERT_EQ(icons.size(), 2u);
    const char* yards[] = {"art/yard/FrontYardGoto.svg", "art/yard/BackYardGoto.svg"};
    for (size_t i = 0; i < icons.size(); ++i) {
        const std::string path =
            icons[i]->gameObject()->GetComponent<MapInfoIcon>()->IconImage->sprite().path;
        EXPECT_EQ(path, yards[i]);
        // A matching path alone would not notice a picture that is nearly empty.
        EXPECT_GT(test::ReadPicture(path).ink, 0.5) << path << " draws the yard's thumbnail";
    }
}

TEST_F(PickerTest, EveryYardNamesItsOwnSwitchPicture) {
    // The swamp world's yards keep their pictures in their own folder: the icon is read from
    // each yard's file, never built from its name.
    const std::pair<const char*, const char*> yards[] = {{"FrontYard", "art/yard/FrontYardGoto.svg"},
                                                         {"BackYard", "art/yard/BackYardGoto.svg"},
                                                         {"Roof", "art/yard/RoofGoto.svg"},
                                                         {"BackSwamp", "art/swamp/BackSwampGoto.svg"},
                                                         {"FrontSwamp", "art/swamp/FrontSwampGoto.svg"},
                                                         {"PvPYard", "art/swamp/PvPYardGoto.svg"}};
    // No save is loaded and no frame stepped here: the lookup needs just the world and the yard's
    // name.
    for (const auto& [yard, path] : yards) {
        const eng::Sprite sprite = MapBase::GotoSpriteOf(h.world(), yard);
        EXPECT_EQ(sprite.path, path) << yard;
        EXPECT_GT(test::ReadPicture(sprite.path).ink, 0.5) << yard;
    }
    // An unknown yard gives an empty path, not one made up from the name.
    EXPECT_TRUE(MapBase::GotoSpriteOf(h.world(), "NoSuchYard").path.empty());
}

// The waystones beside the path light while hovered and put back the look they had at their
// first frame; over the interface or while online they neither light nor sound.
TEST_F(PickerTest, WayStonesLightOnHoverOnlyOffTheInterfaceAndOffline) {
    Load(10001);
    WayStone* stones[] = {Stone<YardStone>("YardStone"), Stone<SwampStone>("SwampStone")};
    for (WayStone* stone : stones) {
        ASSERT_NE(stone, nullptr);
        SCOPED_TRACE(stone->gameObject()->name());
        const eng::Sprite first = stone->REnderer->sprite();
        EXPECT_EQ(stone->sprite, first);
        EXPECT_FALSE(stone->LightSprite == first);
        EXPECT_GT(test::ReadPicture(first.path).ink, 0.3);
        EXPECT_GT(test::ReadPicture(stone->LightSprite.path).ink, 0.3);
        const int bleeps = Playing("Bleep");
        stone->OnPointerEnter();
        EXPECT_EQ(stone->REnderer->sprite(), stone->LightSprite);
        EXPECT_EQ(Playing("Bleep"), bleeps + 1);
        stone->OnPointerExit();
        EXPECT_EQ(stone->REnderer->sprite(), first);

        GameManager::Instance()->isOnline = true;
        stone->OnPointerEnter();
        EXPECT_EQ(stone->REnderer->sprite(), first);
        stone->OnPointerDown();
        EXPECT_FALSE(sel()->IsShown());
        GameManager::Instance()->isOnline = false;
        EXPECT_EQ(Playing("Bleep") + Playing("Buzzer"), bleeps + 1);
    }

    // Through the window: a panel over the stone hides it from the pointer; without the panel
    // the same pointer lights it.
    eng::GameObject* canvas = h.world().CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    auto* cover = h.world().CreateObject("Cover", canvas->transform())->AddComponent<eng::Image>();
    cover->rectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    WayStone* yard = stones[0];
    const eng::Vec2 onYard =
        eng::Camera::Main()->WorldToScreen(yard->transform()->position() + eng::Vec2{0.0f, 0.6f});
    h.PointerMove(onYard);
    h.StepFrames(1);
    EXPECT_EQ(yard->REnderer->sprite(), yard->sprite);
    Press(yard);
    EXPECT_FALSE(sel()->IsShown());
    cover->gameObject()->SetActive(false);
    h.PointerMove(onYard + eng::Vec2{2, 0});
    h.StepFrames(1);
    EXPECT_EQ(yard->REnderer->sprite(), yard->LightSprite);
}

// The yard stone chooses the first world from wherever the picker stands.
TEST_F(PickerTest, YardStoneChoosesTheFirstWorld) {
    Load(10006, true);
    map()->Stones[1]->SelectThis();
    ASSERT_EQ(map()->CurrLvSeriesId(), 2);
    Press(Stone<YardStone>("YardStone"));
    EXPECT_EQ(map()->CurrLvSeriesId(), 1);
    EXPECT_EQ(map()->Stones[0]->REnderer->sprite(), map()->Stones[0]->LightSprite);
    EXPECT_EQ(Level(1).LvId, 10001);
}

// The swamp stone wears its padlock until the profile opens the swamp (the reward of level
// 1-34 sets the flag); shut, a press shows the picker's locked board, open, it loads the swamp
// world.
TEST_F(PickerTest, SwampStoneIsShutUntilTheProfileOpensTheSwamp) {
    Load(10012);
    auto* swamp = Stone<SwampStone>("SwampStone");
    ASSERT_NE(swamp, nullptr);
    EXPECT_EQ(swamp->Lock->transform()->localScale(), eng::Vec2(1.0f, 1.0f));

    Press(swamp);
    EXPECT_EQ(map()->CurrLvSeriesId(), 2);
    EXPECT_EQ(map()->Lock->transform()->localScale(), eng::Vec2(1.5f, 1.5f));
    EXPECT_FALSE(map()->BoardOpen());
    EXPECT_FALSE(sel()->IsShown());
    EXPECT_EQ(Level(1).LvId, 10001) << "the first world's progress stays loaded";

    // The flag as the level reward leaves it in the profile; the padlock follows at once.
    GameManager::Instance()->LocalPlayerSave->SwampOpen = true;
    h.StepFrames(1);
    EXPECT_EQ(swamp->Lock->transform()->localScale(), eng::Vec2(0.0f, 0.0f));
    map()->Stones[0]->SelectThis();
    Press(swamp);
    EXPECT_EQ(map()->CurrLvSeriesId(), 2);
    EXPECT_TRUE(map()->BoardOpen());
    EXPECT_EQ(Level(1).LvId, 20001);

    // Another profile without the swamp puts the padlock back.
    UserSave other;
    other.playerName = "other";
    GameManager::Instance()->LoadSave(other, GameManager::Instance()->SavePath + "/other");
    h.StepFrames(1);
    EXPECT_EQ(swamp->Lock->transform()->localScale(), eng::Vec2(1.0f, 1.0f));
}

// Needs no scene, since the text functions are static.
TEST(PickerTexts, PassTimeAndWeather) {
    struct Case {
        int count, seconds;
        const char* text;
    };
    // 3661 seconds are 3600 + 60 + 1, hence 1时1分1秒. Zero minutes are left out, as in 1时0秒, but the
    // seconds stay even at zero. A count of zero or less gives dashes whatever the time.
    for (Case c :
         {Case{1, 59, "59秒"}, Case{1, 60, "1分0秒"}, Case{1, 3600, "1时0秒"}, Case{2, 3661, "1时1分1秒"},
          Case{1, 0, "0秒"}, Case{0, 120, "--:--"}, Case{-1, 5, "--:--"}})
        EXPECT_EQ(LevelSelector::PassTimeText(c.count, c.seconds), c.text) << c.seconds;
    EXPECT_EQ(LevelSelector::PassNumText(3), "3次");
    EXPECT_EQ(LevelSelector::PassNumText(0), "未通过");
    // Each weather word brings its own leading space, so several join without a separator; with no
    // flag set the text is the one for clear sky.
    EXPECT_EQ(LevelSelector::WeatherText(false, false, false, false), " 晴朗");
    EXPECT_EQ(LevelSelector::WeatherText(true, true, false, false), " 有雨 大雾");
    EXPECT_EQ(LevelSelector::WeatherText(true, true, true, true), " 有雨 大雾 有雷 有雪");
}

}  // namespace
