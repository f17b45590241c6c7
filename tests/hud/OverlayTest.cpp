/*
 * Plays the overlays that cover a battle: wave and start banners, a colour flash, the game-over
 * panel and the award screen. Each test builds its own ShellFixture, triggers an overlay and steps
 * simulated time just past the length constants, then checks visibility, sounds and what the
 * overlay hands on to, such as the start of the fight, the restart message or a continuation.
 */
#include <gtest/gtest.h>

#include "core/CameraControl.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/AwardScence.h"
#include "hud/EffectPanel.h"
#include "hud/LVStartEF.h"
#include "hud/OverPanel.h"
#include "hud/PanelFixture.h"

namespace {

using test::ShellFixture;

TEST(OverlayBanner, TheFinalWaveShowsBothBannersEachWithItsSoundThenHides) {
    ShellFixture f;
    LVStartEF* ef = f.ui->LVStartEF.Get();
    ASSERT_TRUE(ef);
    EXPECT_FALSE(ef->gameObject()->activeSelf());
    f.ui->ShowFinalWaveEF();
    EXPECT_TRUE(ef->gameObject()->activeSelf());
    EXPECT_EQ(ef->currentState(), "BigWave");
    EXPECT_EQ(f.Playing("HugeWave"), 1);
    EXPECT_EQ(f.Playing("FinalWave"), 0);
    // The extra 0.05 s carries the step over the boundary, so the first banner has ended and the
    // second has begun.
    f.h.StepSeconds(LVStartEF::kBigWaveLength + 0.05f);
    EXPECT_EQ(ef->currentState(), "LastWave");
    EXPECT_TRUE(ef->gameObject()->activeSelf());
    EXPECT_EQ(f.Playing("FinalWave"), 1);
    f.h.StepSeconds(LVStartEF::kLastWaveLength + 0.05f);
    EXPECT_FALSE(ef->gameObject()->activeSelf());

    // A huge wave alone hides after its own banner.
    f.ui->ShowBigWaveEF();
    // The same object has just played a final wave; hiding here shows that the earlier request
    // does not carry over and start "LastWave" again.
    f.h.StepSeconds(LVStartEF::kBigWaveLength + 0.05f);
    EXPECT_FALSE(ef->gameObject()->activeSelf());
}

TEST(OverlayBanner, TheStartBannerStartsTheFightOnceAndNotAfterAReset) {
    ShellFixture f;
    LVStartEF* ef = f.ui->LVStartEF.Get();
    f.ui->ShowLVStartEF();
    EXPECT_EQ(f.Playing("ReadySetPlant"), 1);
    f.h.StepSeconds(1.0f);
    f.ui->StopLVStartEF();  // the level restarts while the banner plays
    EXPECT_FALSE(ef->gameObject()->activeSelf());
    // A full banner length passes the moment of the end event, so an event left pending by the
    // stop would show up in the next check.
    f.h.StepSeconds(LVStartEF::kStartLength);
    EXPECT_FALSE(ef->isStart) << "a banner cut short starts no fight";
    ef->LVStartShowOver();  // a late end event
    EXPECT_FALSE(ef->isStart);
    EXPECT_FALSE(LVManager::Instance()->GameIsStart());

    f.ui->ShowLVStartEF();
    // The end event comes before the picture ends, so there is a stretch in which the fight has
    // started and the banner is still visible.
    f.h.StepSeconds(LVStartEF::kStartEventAt + 0.05f);
    EXPECT_TRUE(ef->isStart);
    EXPECT_TRUE(LVManager::Instance()->GameIsStart()) << "the end event starts the fight";
    EXPECT_TRUE(ef->gameObject()->activeSelf()) << "stays until its picture has played out";
    ef->LVStartShowOver();  // fires once
    // Together with the step above this makes kStartLength + 0.05 s, just past the end of the
    // banner.
    f.h.StepSeconds(LVStartEF::kStartLength - LVStartEF::kStartEventAt);
    EXPECT_FALSE(ef->isStart);
    EXPECT_FALSE(ef->gameObject()->activeSelf());
}

TEST(OverlayBanner, APausedBattleHoldsTheBanner) {
    ShellFixture f;
    f.AddYard();
    f.ui->ShowBigWaveEF();
    // Escape opens the pause panel only in a level, which is why a yard was added first. The
    // assertion below confirms that time has stopped; without it an unchanged banner would prove
    // little.
    f.Press(SDLK_ESCAPE);
    ASSERT_EQ(eng::Time::timeScale(), 0.0f);
    const float before = f.ui->LVStartEF->normalizedTime();
    f.h.StepSeconds(5.0f);
    // Exact equality is intended: at time scale 0 the five seconds add nothing to the banner's
    // progress.
    EXPECT_EQ(f.ui->LVStartEF->normalizedTime(), before);
    EXPECT_EQ(f.ui->LVStartEF->currentState(), "BigWave");
}

TEST(OverlayEffect, SparksShowOnTheShownYardOnlyAndNeverOverTheWinFlash) {
    ShellFixture f;
    EffectPanel* fx = EffectPanel::Instance();
    ASSERT_TRUE(fx);
    eng::GameObject* layer = fx->panel->gameObject();
    test::BareYard* shown = f.AddYard({0, 0});
    f.AddYard({0, 40});
    CameraControl::Instance()->SetPosition({0, 0});
    // The checks below depend on which yard is current, so the test stops here if the camera did
    // not settle on the first one.
    ASSERT_EQ(CameraControl::Instance()->CurrMap.Get(), shown);

    const eng::Color red{1, 0, 0, 0.5f};
    // The position decides whether the flash shows: {0, 40} lies on the second yard, {1, 1} on the
    // one in view.
    fx->Spark(red, 0.3f, {0, 40});
    EXPECT_FALSE(layer->activeSelf()) << "a blast on a yard not shown";
    fx->Spark(red, 0.3f, {1, 1});
    EXPECT_TRUE(layer->activeSelf());
    EXPECT_EQ(fx->panel->color().r, 1.0f);
    f.h.StepSeconds(0.35f);
    EXPECT_FALSE(layer->activeSelf());
    EXPECT_EQ(fx->panel->color().a, 0.0f);

    // The same spark that was shown a moment ago is now refused, so the flag alone makes the
    // difference.
    fx->Displaying = true;
    fx->Spark(red, 0.3f, {1, 1});
    EXPECT_FALSE(layer->activeSelf());
}

TEST(OverlayGameOver, ThePanelPlaysThenHandsOver) {
    ShellFixture f;
    OverPanel* over = f.ui->OverPanel.Get();
    ASSERT_TRUE(over);
    EXPECT_FALSE(over->gameObject()->activeSelf());
    over->Over();
    EXPECT_TRUE(over->gameObject()->activeSelf());
    f.h.StepSeconds(OverPanel::kLength * 0.5f);
    EXPECT_LT(over->normalizedTime(), 1.0f);
    LogPanel* log = f.ui->LogPanel.Get();
    EXPECT_FALSE(log->gameObject()->activeSelf());
    // 0.5 + 0.6 gives 1.1 lengths, so the panel has played out and the restart message has taken
    // over.
    f.h.StepSeconds(OverPanel::kLength * 0.6f);
    EXPECT_GE(over->normalizedTime(), 1.0f);
    ASSERT_TRUE(log->gameObject()->activeSelf()) << "the battle core offers the restart";
    EXPECT_EQ(log->LogText->text(), "游戏结束。");
    EXPECT_EQ(log->ButtonText->text(), "重新开始");
}

TEST(OverlayAward, ThePressContinuesOnTheHostOrOfflineAndOnlyClicksOnAGuest) {
    ShellFixture f;
    AwardScence* award = AwardScence::Instance();
    ASSERT_TRUE(award);
    award->LoadText("你获得了一株新的植物!", "土豆雷", "接触就会爆炸");
    EXPECT_EQ(award->Title->text(), "你获得了一株新的植物!");
    EXPECT_EQ(award->TitleShadow->text(), "你获得了一株新的植物!");
    EXPECT_EQ(award->ItemName->text(), "土豆雷");

    int continued = 0;
    // JumpTo() moves the main camera to the award screen and stores the continuation, which runs
    // on the press and not on the jump.
    award->JumpTo(nullptr, [&] { ++continued; });
    EXPECT_EQ(eng::Camera::Main()->transform()->position(), AwardScence::kPosition);
    award->OnPointerDown();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(f.Playing("ButtonClick"), 1);

    f.gm->isOnline = true;  // a guest waits for the host
    award->OnPointerDown();
    EXPECT_EQ(continued, 1);
    // The click sound comes before the guest check matters: the count rises to 2 while the
    // continuation stays at one run.
    EXPECT_EQ(f.Playing("ButtonClick"), 2);

    // Without a continuation the press goes back to the start scene.
    f.gm->isOnline = false;
    // The empty function replaces the earlier continuation. Going offline first matters, since a
    // guest's press would leave the camera where it is.
    award->JumpTo(nullptr, {});
    award->OnPointerDown();
    EXPECT_EQ(eng::Camera::Main()->transform()->position(), (eng::Vec2{0.0f, -30.0f}));
}

}  // namespace
