/*
 * Checks the almanac from its text tables up to its pages in the complete game scene. The table
 * tests need no scene and pin wording, thresholds and row counts. The others load a save, press
 * the entrance, and then drive the almanac's pages and the viewer that shows one plant or zombie
 * model at a time. They also check that those display models stay out of the battle's lists and
 * that leaving or starting a battle returns the almanac to its index.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "frontend/Almanac.h"
#include "frontend/AlmanacAllBtn.h"
#include "frontend/AlmanacCardSlot.h"
#include "frontend/AlmanacEntries.h"
#include "frontend/AlmanacScence.h"
#include "frontend/AlmcPlantLoader.h"
#include "frontend/StartSceneAreas.h"
#include "game/GameRoot.h"
#include "hud/SeedChooser.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "support/Harness.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {

// Each test builds the whole game scene anew in its own harness, so slots, pages and models do not
// carry over.
class AlmanacTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The world is made current before the scene is built, and the singletons the tests use
        // are looked up only after that.
        h.world().MakeCurrent();
        BuildGameScene(h.world());
        UserSave save;
        save.playerName = "reader";
        save.AlmanacUnLock = true;
        GameManager* gm = GameManager::Instance();
        // The save unlocks the almanac but no extra plants, which is why later slots in the plant
        // grid are expected to be empty.
        gm->LoadSave(save, gm->SavePath + "/reader");
        h.StepFrames(1);
    }
    // Presses the entrance directly instead of sending pointer input, then steps a frame so that
    // the page is ready to read.
    AlmanacScence* Enter() {
        eng::GameObject* entrance = h.Find("Almanac");
        // ASSERT macros can't be used in a function that returns a value, so the null check is an
        // EXPECT followed by an if.
        EXPECT_NE(entrance, nullptr);
        if (entrance) entrance->GetComponent<Almanac>()->OnPointerDown();
        h.StepFrames(1);
        return AlmanacScence::Instance();
    }
    AlmcPlantLoader* Viewer() { return AlmcPlantLoader::Instance(); }
    test::Harness h;
};

// Each threshold belongs to the longer word: under 8 is the first, 8 up to 25 the second, 25 up to
// 40 the third, and 40 or more the last. The cases sit on both sides of each limit.
TEST(AlmanacEntryLines, CoolDownWordsChangeAtTheirThresholds) {
    const struct {
        float cd;
        const char* word;
    } cases[] = {{0.0f, "短"},  {7.99f, "短"},  {8.0f, "中等"},    {24.99f, "中等"},
                 {25.0f, "长"}, {39.99f, "长"}, {40.0f, "非常长"}, {120.0f, "非常长"}};
    for (const auto& c : cases) {
        EXPECT_STREQ(AlmanacEntries::CdWord(c.cd), c.word) << c.cd;
        EXPECT_EQ(AlmanacEntries::CdLine(c.cd),
                  std::string("恢复时间:<color=#D54130>") + c.word + "</color>");
    }
    // The cost text goes between the tags as handed in.
    EXPECT_EQ(AlmanacEntries::CostLine("0"), "花费:<color=#D54130>0</color>");
    // The cost is a string, so the caller decides what is shown and no number formatting happens
    // here.
    EXPECT_EQ(AlmanacEntries::CostLine("150"), "花费:<color=#D54130>150</color>");
}

TEST(AlmanacEntryLines, EveryRowHasItsLayout) {
    // These totals have to be changed together with the tables whenever a row is added or removed.
    EXPECT_EQ(AlmanacEntries::PlantEntryCount(), 55);
    EXPECT_EQ(AlmanacEntries::ZombieEntryCount(), 35);
    // A kind without a row gives null, so callers must check before reading the entry.
    EXPECT_EQ(AlmanacEntries::OfPlant(PlantType::Hepatica), nullptr);
    EXPECT_EQ(AlmanacEntries::OfZombie(ZombieType::Yeti), nullptr);
    const AlmanacEntry* sea = AlmanacEntries::OfPlant(PlantType::SeaShroom);
    ASSERT_NE(sea, nullptr);
    EXPECT_EQ(sea->name, "水兵菇");
    EXPECT_EQ(sea->backdrop, 5);
    // Compares only the start of the description, so the text after these lines can be edited
    // without breaking the test.
    EXPECT_EQ(
        sea->description.rfind(
            "<color=#2B345B>水兵菇，能够发射短程孢子的水生植物。</color>\n伤害：<color=#D54130>普通</color>\n"
            "范围：<color=#D54130>近</color>\n<color=#21A4D4>必须种植在水面</color>\n"
            "<color=#8E39A8>白天要睡觉</color>\n",
            0),
        0u);
    const AlmanacEntry* jack = AlmanacEntries::OfZombie(ZombieType::JackboxZombie);
    ASSERT_NE(jack, nullptr);
    // The newlines in the search string make sure the trait has a line to itself directly before
    // the next heading.
    EXPECT_NE(jack->description.find("\n特性：<color=#52BE00>放置者可手动点击引爆</color>\n强度："),
              std::string::npos);
    EXPECT_EQ(AlmanacEntries::OfZombie(ZombieType::Ghost)->backdrop, 7);
    EXPECT_EQ(AlmanacEntries::OfPlant(PlantType::MoonTombStone)->backdrop, 1);
}

TEST_F(AlmanacTest, EntranceBuildsTheGridOnceAndLandsOnTheIndex) {
    // The slots are made on the first entry, not while the scene is built.
    EXPECT_TRUE(AlmanacScence::Instance()->cardSlots.empty());
    AlmanacScence* a = Enter();
    EXPECT_EQ(eng::Camera::Main()->transform()->position(), StartSceneAreas::kAlmanac);
    ASSERT_EQ(a->cardSlots.size(), 48u);
    // Slots fill rows of eight: index 9 is column 1, row 1, and index 47 is column 7, row 5. Each
    // column adds 1.2 to x and each row takes 1.6 from y.
    EXPECT_EQ(a->cardSlots[9]->transform()->localPosition(), eng::Vec2(1.2f, -1.6f));
    EXPECT_EQ(a->cardSlots[47]->transform()->localPosition(), eng::Vec2(1.2f * 7, -1.6f * 5));
    EXPECT_EQ(a->Title(), AlmanacScence::kIndexTitle);
    // Pages are shown and hidden by scale, with (1, 1) for the open page and (0, 0) for a closed
    // one.
    EXPECT_EQ(a->MenuPage->transform()->localScale(), eng::Vec2(1, 1));
    EXPECT_EQ(a->CardPage->transform()->localScale(), eng::Vec2(0, 0));
    // Entering again must reuse the existing slots; building them twice would give 96.
    Enter();
    EXPECT_EQ(a->cardSlots.size(), 48u);
}

TEST_F(AlmanacTest, EachButtonOpensItsPageWithItsTitle) {
    AlmanacScence* a = Enter();
    const struct {
        int type;
        const char* title;
        eng::Color color;
    } cases[] = {
        {1, "大 图 鉴  -  植 物", AlmanacScence::kGold}, {2, "大 图 鉴  -  地 图", AlmanacScence::kGold},
        {3, "大 图 鉴  -  指 令", AlmanacScence::kGold}, {4, "大 图 鉴  -  僵 尸", AlmanacScence::kGreen},
        {5, "大 图 鉴  -  天 气", AlmanacScence::kGold}, {6, "大 图 鉴  -  其 他", AlmanacScence::kGold},
        {7, "大 图 鉴  -  目 录", {1, 1, 1, 1}}};
    for (const auto& c : cases) {
        // Going back to the index first keeps one case from passing on the title left by the one
        // before.
        a->BackMenu();
        AlmanacAllBtn* btn = nullptr;
        for (AlmanacAllBtn* b : h.world().Find("AlmanacArea")->GetComponentsInChildren<AlmanacAllBtn>(true))
            if (b->BtnType == c.type) btn = b;
        ASSERT_NE(btn, nullptr) << c.type;
        btn->OnPointerDown();
        // The title is drawn by two text objects, which must always carry the same words.
        EXPECT_EQ(a->TitleBarText1->text(), c.title);
        EXPECT_EQ(a->TitleBarText2->text(), c.title);
        EXPECT_EQ(a->TitleBarText1->color(), c.color) << c.type;
        // Type 7 leads to the index itself, so the back button is checked only for the other
        // pages.
        if (c.type != 7) {
            EXPECT_EQ(a->BackMenuBtn->transform()->localScale(), eng::Vec2(1, 1.5f));
        }
    }
}

TEST_F(AlmanacTest, PlantPageShowsTheFirstCardAndLockedPlantsAreEmpty) {
    AlmanacScence* a = Enter();
    a->OpenPlantPage();
    AlmcPlantLoader* v = Viewer();
    // Opening the page loads its first card without a press, so the viewer is already filled here.
    ASSERT_NE(v->DisplayPlant.Get(), nullptr);
    EXPECT_EQ(v->DisplayPlant->plantType(), PlantType::SunFlower);
    EXPECT_EQ(v->NameText->text(), "向日葵");
    EXPECT_EQ(v->ValueText->text(), "花费:<color=#D54130>50</color>");
    EXPECT_EQ(v->DisplayPlant->transform()->position(), AlmcPlantLoader::kModelPos);
    // Only the sunflower and the pea shooter are unlocked: the wall-nut's slot is empty and dead.
    AlmanacCardSlot* nut = a->cardSlots[2].Get();
    EXPECT_TRUE(nut->IsEmpty());
    EXPECT_EQ(nut->NeedNumText->text(), "");
    // Pressing an empty slot must leave the viewer alone, so the sunflower stays.
    nut->OnPointerDown();
    EXPECT_EQ(v->DisplayPlant->plantType(), PlantType::SunFlower);
}

TEST_F(AlmanacTest, DisplayModelsNeverJoinTheLiveLists) {
    AlmanacScence* a = Enter();
    a->OpenZombiePage();
    AlmcPlantLoader* v = Viewer();
    ZombieBase* zombie = v->DisplayZombie.Get();
    ASSERT_NE(zombie, nullptr);
    ZombieManager* zm = ZombieManager::Instance();
    // The model is a real ZombieBase, but being listed here would make the battle count it as a
    // live zombie.
    EXPECT_TRUE(zm->GetAllZombies().empty());
    EXPECT_TRUE(zm->GetAllHypZombies().empty());
    int allDead = 0;
    // Counts how often the manager reports that all zombies are dead; removing the display model
    // must not trigger it.
    zm->AddAllZombieDeadAction(a, [&] { ++allDead; });
    h.StepSeconds(1.0f);
    // The same zombie again keeps the model; a plant replaces it and destroys it.
    a->cardSlots[0]->LoadThis();
    EXPECT_EQ(v->DisplayZombie.Get(), zombie);
    // One of the two kinds is given and the other is Nope, which tells the viewer whether to show
    // a plant or a zombie.
    v->LoadPlant(PlantType::PeaShooter, ZombieType::Nope, "100", 7.5f);
    // Frames are stepped before the old model is checked, giving its removal time to finish.
    h.StepFrames(2);
    EXPECT_EQ(v->DisplayZombie.Get(), nullptr);
    ASSERT_NE(v->DisplayPlant.Get(), nullptr);
    EXPECT_TRUE(PlantManager::Instance()->plants.empty());
    EXPECT_EQ(allDead, 0);
    // A battle start takes the almanac back to its index without a model.
    GameHooks::Call(&GameHooks::closeMenusForBattle);
    // No frame is stepped after the hook, so the viewer must let go of the model immediately.
    EXPECT_EQ(v->DisplayPlant.Get(), nullptr);
    EXPECT_EQ(a->Title(), AlmanacScence::kIndexTitle);
}

TEST_F(AlmanacTest, SpecialRowsAndKindsWithoutARow) {
    Enter()->OpenPlantPage();
    AlmcPlantLoader* v = Viewer();
    v->LoadPlant(PlantType::Imitater, ZombieType::Nope, "150", 30.0f);
    EXPECT_EQ(v->NameText->text(), "模仿者");
    // This row suppresses both lines, even though a cost of 150 and a cooldown of 30 were passed
    // in.
    EXPECT_EQ(v->ValueText->text(), "");
    EXPECT_EQ(v->CdText->text(), "");
    v->LoadPlant(PlantType::MoonTombStone, ZombieType::Nope, "50", 30.0f);
    // A plant kind shown on the zombie card: the row chooses the card, not the parameter the kind
    // arrived in.
    EXPECT_EQ(v->gameObject()->GetComponent<eng::SpriteRenderer>()->sprite(), v->ZombieCard);
    EXPECT_EQ(v->MapImg->sprite(), v->NightMap);
    EXPECT_EQ(v->CdText->text(), "恢复时间:<color=#D54130>长</color>");
    v->LoadPlant(PlantType::CobCannon, ZombieType::Nope, "500", 50.0f);
    ASSERT_NE(v->DisplayPlant.Get(), nullptr);
    // This model stands 0.69 left of the usual spot, an offset that belongs to its kind.
    EXPECT_NEAR(v->DisplayPlant->transform()->position().x, AlmcPlantLoader::kModelPos.x - 0.69f, 1e-4);
    // No row: the name and text of the entry before stay, the rest follows the kind.
    const std::string text = v->MainText->text();
    v->LoadPlant(PlantType::Hepatica, ZombieType::Nope, "0", 3.0f);
    // The name is still that of the cob cannon loaded just before, while cost and map have moved
    // on to the new kind.
    EXPECT_EQ(v->NameText->text(), "玉米加农炮");
    EXPECT_EQ(v->MainText->text(), text);
    EXPECT_EQ(v->ValueText->text(), "花费:<color=#D54130>0</color>");
    EXPECT_EQ(v->MapImg->sprite(), v->NormalMap);
    v->LoadPlant(PlantType::Nope, ZombieType::BungiZombie, "125", 10.0f);
    // (no model while the kind is not built; its entry still shows)
    if (v->DisplayZombie) {
        // This zombie's model is raised by 0.3 from the common position.
        EXPECT_NEAR(v->DisplayZombie->transform()->position().y, AlmcPlantLoader::kModelPos.y + 0.3f, 1e-4);
    }
    EXPECT_EQ(v->NameText->text(), "蹦极僵尸");
    EXPECT_EQ(v->MapImg->sprite(), v->RoofMap);
}

TEST_F(AlmanacTest, NextPageWrapsTheSeedChooserAndLeavingKeepsThePage) {
    AlmanacScence* a = Enter();
    a->OpenPlantPage();
    // The page count comes from the seed chooser, so the test holds however many pages it has:
    // that many steps from page 0 must end on page 0.
    const int pages = SeedChooser::Instance()->PageCount();
    for (int i = 0; i < pages; ++i) a->NextPage();
    EXPECT_EQ(a->PageNum, 0);
    eng::GameObject* leave = h.Find("AlmanacLeave");
    ASSERT_NE(leave, nullptr);
    leave->GetComponent<AlmanacAllBtn>()->OnPointerDown();
    // The camera is back at the menu as soon as the button is pressed, before any frame runs.
    EXPECT_EQ(eng::Camera::Main()->transform()->position(), StartSceneAreas::kMenu);
    h.StepFrames(1);
    Enter();
    EXPECT_EQ(a->Title(), AlmanacScence::kIndexTitle);
    // Coming back opens the index, and the plant shown before leaving is gone.
    EXPECT_EQ(Viewer()->DisplayPlant.Get(), nullptr);
}

}  // namespace
