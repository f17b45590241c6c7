#include <gtest/gtest.h>

#include <utility>

#include "core/LV.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/FlagMeter.h"
#include "hud/LVFlag.h"
#include "support/Harness.h"

namespace {

// The meter on a canvas and a level definition whose waves the tests set.
struct MeterFixture : ::testing::Test {
    test::Harness h;
    eng::GameObject* canvas = [this] {
        eng::GameObject* c = h.world().CreateObject("Canvas");
        c->AddComponent<eng::Canvas>();
        return c;
    }();
    LV* lv = h.Make<LV>("LV");
    FlagMeter* meter = FlagMeter::Build(h.world(), canvas);

    float X(const eng::RectTransform* rt) { return rt->anchoredPosition().x; }
    float HeadX() { return X(meter->Head->rectTransform()); }
    float Right() { return X(meter->SizeMark2.Get()); }
    float Left() { return X(meter->SizeMark1.Get()); }
    float FlagX(int i) { return X(meter->FlagList[i]->gameObject()->GetComponent<eng::RectTransform>()); }
};

TEST_F(MeterFixture, FlagsStandWhereTheirBigWavesComeByWeight) {
    // Two yards; waves 0 and 3 are big. Ordinary weight: wave 1 (4 + 2), wave 2 (6 + 0), 12 in all.
    lv->Weights = {{9, 4, 6, 9}, {9, 2}};
    lv->BigWaveNum = {0, 3};
    meter->CreateFlag(12);
    ASSERT_EQ(meter->FlagList.size(), 2u);
    EXPECT_EQ(meter->transform()->localScale(), eng::Vec2(1, 1));
    const float length = meter->BarLength();
    ASSERT_GT(length, 0.0f);
    EXPECT_FLOAT_EQ(FlagX(0), Right());  // a first big wave stands at the right end
    EXPECT_FLOAT_EQ(FlagX(1), Right() - length);
    EXPECT_FLOAT_EQ(HeadX(), Right());
    EXPECT_FLOAT_EQ(meter->MaskImg->fillAmount(), 0.0f);
    // The head is drawn over the flags.
    EXPECT_EQ(meter->transform()->children().back(), meter->Head->transform());

    // A rebuild drops the old flags.
    lv->Weights = {{3, 9}};
    lv->BigWaveNum = {1};
    meter->CreateFlag(3);
    h.StepFrames(1);
    ASSERT_EQ(meter->FlagList.size(), 1u);
    EXPECT_FLOAT_EQ(FlagX(0), Right() - length);
    int flags = 0;
    for (eng::Transform* child : meter->transform()->children())
        if (child->gameObject()->GetComponent<LVFlag>()) ++flags;
    EXPECT_EQ(flags, 1);
}

TEST_F(MeterFixture, FirstLevelsFlagStandsAtTheLeftEndOnBothDifficulties) {
    // 1-1: the ordinary waves weigh 22 on easy and 36 on hard; the one big wave is the last.
    for (auto [easy, total] : {std::pair{true, 22}, std::pair{false, 36}}) {
        lv->LoadLV(10001, easy, false);
        meter->CreateFlag(total);
        ASSERT_EQ(meter->FlagList.size(), 1u) << easy;
        EXPECT_NEAR(FlagX(0), Left(), 1e-3f) << easy;
    }
}

TEST_F(MeterFixture, NoOrdinaryWaveShowsNoMeter) {
    lv->Weights = {{5}};
    lv->BigWaveNum = {0};
    meter->CreateFlag(0);
    EXPECT_EQ(meter->transform()->localScale(), eng::Vec2(0, 0));
    meter->UpdateHead(3);  // nothing to divide by: the meter stays as it is
    EXPECT_FLOAT_EQ(meter->MaskImg->fillAmount(), 0.0f);
}

TEST_F(MeterFixture, HeadAndFillFollowSpawnsAndStopAtTheLeftEnd) {
    lv->Weights = {{4, 6, 9}};
    lv->BigWaveNum = {2};
    meter->CreateFlag(10);
    meter->UpdateHead(4);
    EXPECT_NEAR(HeadX(), Right() - meter->BarLength() * 0.4f, 1e-3f);
    EXPECT_NEAR(meter->MaskImg->fillAmount(), 0.4f, 1e-5f);
    meter->UpdateHead(50);
    EXPECT_FLOAT_EQ(HeadX(), Left());
    EXPECT_FLOAT_EQ(meter->MaskImg->fillAmount(), 1.0f);
    meter->ResetFlagMeter();
    EXPECT_FLOAT_EQ(HeadX(), Right());
    EXPECT_FLOAT_EQ(meter->MaskImg->fillAmount(), 0.0f);
    EXPECT_TRUE(meter->FlagList.empty());
}

TEST_F(MeterFixture, FlagClothRisesByTheRightEndsTwelfth) {
    lv->Weights = {{4, 9}};
    lv->BigWaveNum = {1};
    meter->CreateFlag(4);
    LVFlag* flag = meter->FlagList[0].Get();
    eng::RectTransform* cloth = flag->Flag->rectTransform();
    // The cloth and pole take their size from the end mark's rect.
    const eng::Vec2 mark = meter->SizeMark1->size();
    EXPECT_EQ(cloth->size(), mark * 0.825f);
    EXPECT_EQ(flag->Stick->rectTransform()->size(), mark);

    const float y0 = cloth->anchoredPosition().y;
    const float rise = Right() / 12.0f;
    meter->FlagRise(0);
    meter->FlagRise(5);  // no such flag: nothing
    h.StepSeconds(rise / LVFlag::kRiseSpeed * 0.5f);
    EXPECT_GT(cloth->anchoredPosition().y, y0);
    EXPECT_LT(cloth->anchoredPosition().y, y0 + rise);
    h.StepSeconds(rise / LVFlag::kRiseSpeed + 0.2f);
    EXPECT_FALSE(flag->IsRising());
    EXPECT_NEAR(cloth->anchoredPosition().y, y0 + rise, LVFlag::kRiseSpeed * h.dt() + 1e-3f);
}

TEST_F(MeterFixture, NameLayersTakeTheLevelNameAndTheMiddleOneTheDifficulty) {
    meter->SetLvlName("关卡1-1", true);
    for (eng::Text* t : {meter->name1.Get(), meter->name2.Get(), meter->name3.Get()})
        EXPECT_EQ(t->text(), "关卡1-1");
    EXPECT_FLOAT_EQ(meter->name2->color().g, 236.0f / 255.0f);
    meter->SetLvlName("关卡1-2", false);
    EXPECT_FLOAT_EQ(meter->name2->color().g, 74.0f / 255.0f);
    EXPECT_EQ(meter->name1->text(), "关卡1-2");
}

}  // namespace
