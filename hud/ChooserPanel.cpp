/*
 * Keeps the pages of chooser cards and slides their panel across the canvas. Pages are shown and
 * hidden by scale, and the card lookups all read them through GetCardInfos, which fixes the order
 * that card numbers count in. StartMove, StartRunLv and ResetPanel share the handle move_, and
 * each stops a running slide before setting its own course. The slide reckons in canvas x from the
 * left edge while the panel stores an offset from the centre; PanelX converts between the two.
 */
#include "hud/ChooserPanel.h"

#include <cmath>

#include "core/GameManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/ChooserNet.h"
#include "hud/SeedBank.h"
#include "hud/StartButton.h"
#include "hud/UIPlantCardNC.h"

namespace {
eng::RectTransform* RectOf(const eng::Behaviour* b) { return b->GetComponent<eng::RectTransform>(); }

float CanvasWidth(const eng::RectTransform* rt) {
    if (rt) {
        if (eng::Canvas* c = rt->canvas()) return c->size().x;
    }
    return 1920.0f;
}
}  // namespace

void ChooserPanel::Start() {
    // Every page is hidden first, because CurrPage hides only the one recorded in currPage.
    for (auto& page : Pages) ShowPage(page.Get(), false);
    CurrPage(0);
}

void ChooserPanel::ShowPage(eng::GameObject* page, bool show) {
    if (page) page->transform()->SetLocalScale(show ? eng::Vec2{1, 1} : eng::Vec2{0, 0});
}

void ChooserPanel::CurrPage(int v) {
    // With 3 pages last is 2, so asking for 3 gives 0 and asking for -1 gives 2. With no pages
    // last is -1 and any request ends as 0, which the bounds checks below then skip.
    const int last = PageCount() - 1;
    if (v > last) v = 0;
    if (v < 0) v = last < 0 ? 0 : last;
    // Hiding comes before showing, so that choosing the current page again leaves it visible.
    if (currPage >= 0 && currPage < PageCount()) ShowPage(Pages[static_cast<size_t>(currPage)].Get(), false);
    currPage = v;
    if (currPage < PageCount()) ShowPage(Pages[static_cast<size_t>(currPage)].Get(), true);
}

std::vector<UIPlantCardNC*> ChooserPanel::GetCardInfos(int pageIndex) const {
    if (pageIndex < 0 || pageIndex >= PageCount()) return {};
    eng::GameObject* page = Pages[static_cast<size_t>(pageIndex)].Get();
    if (!page) return {};
    return page->GetComponentsInChildren<UIPlantCardNC>(true);
}

std::vector<UIPlantCardNC*> ChooserPanel::AllCards() const {
    std::vector<UIPlantCardNC*> out;
    for (int i = 0; i < PageCount(); ++i) {
        auto cards = GetCardInfos(i);
        out.insert(out.end(), cards.begin(), cards.end());
    }
    return out;
}

// With pages of 10 and 8 cards, number 12 is the second card of the second page. A null page
// counts as empty and uses up no numbers.
UIPlantCardNC* ChooserPanel::GetCardInfo(int cardId) const {
    if (cardId < 1) return nullptr;
    int n = 0;
    for (int i = 0; i < PageCount(); ++i)
        for (UIPlantCardNC* card : GetCardInfos(i))
            if (++n == cardId) return card;
    return nullptr;
}

PlantType ChooserPanel::GetCardType(int cardId) const {
    UIPlantCardNC* card = GetCardInfo(cardId);
    return card ? card->CardPlantType : PlantType::Nope;
}

UIPlantCardNC* ChooserPanel::GetCardInfo(PlantType plantType) const {
    // Refused up front, or a card whose own kind is Nope would count as a match.
    if (plantType == PlantType::Nope) return nullptr;
    for (int i = 0; i < PageCount(); ++i)
        for (UIPlantCardNC* card : GetCardInfos(i))
            if (card->CardPlantType == plantType) return card;
    return nullptr;
}

void ChooserPanel::ClearAllChoose() {
    for (UIPlantCardNC* card : AllCards()) card->IsChoosed(false);
}

void ChooserPanel::ResetPanel() {
    CurrPage(0);
    ClearAllChoose();
    // Routines stop before the panel is parked, since a slide still running would carry it away
    // again.
    StopAllRoutines();
    move_ = {};
    SetLocalPos(kParkPos);
    OnReset();
}

void ChooserPanel::StartMove() {
    // A spectator starts out as prepared, which locks its cards; the guest caption below follows
    // from the same flag.
    isPrepare = ChooserNet::LocalIsSpectator();
    if (StartButton* button = startButton.Get()) {
        const char* caption = "开始战斗";
        if (Role::IsClient()) caption = isPrepare ? "旁观中" : "准备";
        button->SetCaption(caption);
    }
    StopRoutine(move_);
    move_ = StartRoutine(DoMove(BankSideX(), false));
}

void ChooserPanel::StartRunLv(bool synClient) {
    if (Role::IsClient() && !synClient) return;
    StopRoutine(move_);
    move_ = StartRoutine(DoMove(kOutX, true));
    // Runs as soon as the slide has been started, without waiting for it to end.
    OnRunLv();
}

void ChooserPanel::Prepare() {
    isPrepare = !isPrepare;
    if (StartButton* button = startButton.Get()) button->SetCaption(isPrepare ? "取消准备" : "准备");
    OnPrepare();
}

bool ChooserPanel::IsMoving() const { return IsRunning(move_); }

// On a canvas 1920 wide the parked offset of -1500 gives 960 - 1500 = -540.
float ChooserPanel::PanelX() const { return CanvasWidth(RectOf(this)) * 0.5f + LocalPos().x; }

eng::Vec2 ChooserPanel::LocalPos() const {
    eng::RectTransform* rt = RectOf(this);
    return rt ? rt->anchoredPosition() : transform()->localPosition();
}

void ChooserPanel::SetLocalPos(eng::Vec2 p) {
    if (eng::RectTransform* rt = RectOf(this))
        rt->SetAnchoredPosition(p);
    else
        transform()->SetLocalPosition(p);
}

float ChooserPanel::BankSideX() {
    eng::Camera* cam = eng::Camera::Main();
    SeedBank* bank = SeedBank::Instance();
    // Without a camera nothing can be projected; 960 is the middle of the 1920 that CanvasWidth
    // falls back to.
    if (!cam) return 960.0f;
    // Without a bank on screen the panel stands where the bank's left part would be.
    eng::Vec2 at =
        bank ? bank->transform()->position() : cam->transform()->position() + eng::Vec2{-10.0f, 5.0f};
    at.x += 5.0f;
    eng::Vec2 screenPx = cam->WorldToScreen(at);
    return eng::Canvas::ScreenToReference(screenPx, cam->screenSize()).x;
}

eng::Routine ChooserPanel::DoMove(float targetPosX, bool isOut) {
    const eng::Vec2 from{PanelX(), LocalPos().y};
    const eng::Vec2 to{targetPosX, from.y};
    eng::Vec2 dir = to - from;
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    // A distance near zero leaves dir at zero, which avoids the division and makes the loop below
    // end without a step.
    dir = len < 0.00001f ? eng::Vec2{} : dir * (1.0f / len);
    const bool right = dir.x >= 0.0f;
    while (right ? PanelX() < targetPosX : PanelX() > targetPosX) {
        if (dir.x == 0.0f) break;
        float passed = co_await eng::Wait(kStepTime);
        // The step grows with the time that really passed: a wait of 0.02 s covers 160 pixels
        // instead of 80.
        eng::Vec2 next = LocalPos() + dir * (kStep * passed / kStepTime);
        // A long frame (a hitch, a window resize) would throw the panel past its place by as
        // much as it covered: it stops on its target, so it lands in the same place every time.
        const float past = PanelX() + (next.x - LocalPos().x) - targetPosX;
        // Moving right from 460 towards 500, a step of 80 would reach 540; past is 40 and is taken
        // off again, so the panel lands on 500.
        if (right ? past > 0.0f : past < 0.0f) next.x -= past;
        SetLocalPos(next);
    }
    if (isOut) transform()->SetLocalScale({0, 0});
}
