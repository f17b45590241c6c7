/*
 * Runs the open store: paging through the goods, the hatch, the shopkeeper's bubble and the money
 * counter. OpenAndInitStore resets these for the current profile; from then on button presses turn
 * pages, goods send their descriptions, and LateUpdate follows the purse. Three coroutines handle
 * what takes time. The handles carClose_ and CloseBubbleCoroutine tell whether a page lock or a
 * bubble is pending, so code that stops a coroutine early has to tidy up the state it would have
 * reset.
 */
#include "frontend/StoreScence.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/CameraControl.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "frontend/CrazyTobb.h"
#include "frontend/StartSceneAreas.h"
#include "frontend/StartSceneManager.h"
#include "frontend/StoreGoods.h"

void StoreScence::CurrPage(int value) {
    const int n = static_cast<int>(ItemPages.size());
    if (n == 0) {
        currPage = 0;
        return;
    }
    // Wraps rather than clamps: with three pages, 3 becomes 0 and -1 becomes 2.
    if (value > n - 1) value = 0;
    if (value < 0) value = n - 1;
    if (currPage >= 0 && currPage < n)
        if (eng::Transform* old = ItemPages[currPage].Get()) old->SetLocalScale({0.0f, 0.0f});
    currPage = value;
    if (eng::Transform* page = ItemPages[currPage].Get()) page->SetLocalScale({1.0f, 1.0f});
}

std::vector<StoreGoods*> StoreScence::AllGoods() const {
    std::vector<StoreGoods*> all;
    for (const auto& ref : ItemPages)
        if (eng::Transform* page = ref.Get())
            for (StoreGoods* goods : page->gameObject()->GetComponentsInChildren<StoreGoods>(true))
                all.push_back(goods);
    return all;
}

void StoreScence::OpenAndInitStore() {
    // The store's area comes live as the camera lands on it, so its routines can run.
    if (CameraControl* cam = CameraControl::Instance()) cam->SetPosition(StartSceneAreas::kStore);
    if (StartSceneManager* scene = StartSceneManager::Instance()) scene->ShowAreasInView();

    for (auto& ref : ItemPages)
        if (eng::Transform* page = ref.Get()) page->SetLocalScale({0.0f, 0.0f});
    UserSave* save = StoreGoods::PlayerSave();
    // At any StoreLvl other than 2, or with no profile, the page buttons shrink to nothing and the
    // store stays on page 0.
    const float s = save && save->StoreLvl == 2 ? kPageButtonScale : 0.0f;
    for (auto* btn : {&NextBtn, &PrevBtn})
        if (eng::Collider2D* c = btn->Get()) c->transform()->SetLocalScale({s, s});
    currPage = 0;
    CurrPage(0);
    // Ends the small talk of an earlier visit too; otherwise reopening could leave two loops
    // talking. The stopped WaitCarClose can no longer clear carClose_, so that is done here.
    StopAllRoutines();
    carClose_ = {};
    // A page turn cut short by the new opening would leave the page buttons dead.
    SetPageButtonsEnabled(true);
    if (CarAnimator) CarAnimator->Play("CarStart", 0.0f);
    if (CrazyTobb* tobb = CrazyTobb::Instance()) tobb->StoreOpneInit();
    // Goods on hidden pages are included, so a later page turn needs no refresh.
    for (StoreGoods* goods : AllGoods()) goods->InitGoods();
    if (PlayerManager* pm = PlayerManager::Instance()) UpdateMoneyBank(pm->Money());
    if (gameObject()->activeInHierarchy()) StartRoutine(TobbSmallTalk());
    if (TobbBubble) TobbBubble->SetLocalScale({0.0f, 0.0f});
    CloseBubbleCoroutine = {};
    eng::Log::Debug("store: open, money " + std::to_string(shownMoney_));
}

void StoreScence::PrevPage() { TurnPage(-1); }
void StoreScence::NextPage() { TurnPage(1); }

void StoreScence::TurnPage(int step) {
    CurrPage(currPage + step);
    eng::Log::Debug("store: page " + std::to_string(currPage));
    if (CarAnimator) CarAnimator->Play("CarReOpen", 0.0f);
    // A turn made during a running lock restarts its 0.6 s instead of letting the old one unlock
    // early.
    if (carClose_) StopRoutine(carClose_);
    if (gameObject()->activeInHierarchy()) carClose_ = StartRoutine(WaitCarClose());
    if (AudioManager* audio = AudioManager::Instance()) {
        eng::Vec2 at = transform()->position();
        audio->PlayEFAudio(AudioConf::Get().Hatchback_close, at.x, at.y, true);
    }
}

void StoreScence::SetPageButtonsEnabled(bool on) {
    for (auto* btn : {&NextBtn, &PrevBtn})
        if (eng::Collider2D* c = btn->Get()) c->SetEnabled(on);
}

eng::Routine StoreScence::WaitCarClose() {
    SetPageButtonsEnabled(false);
    co_await eng::Wait(kPageTurnLock);
    SetPageButtonsEnabled(true);
    carClose_ = {};
}

void StoreScence::TobbLoadInfo(const std::string& content) {
    if (TobbText) TobbText->SetText(content);
    if (CrazyTobb* tobb = CrazyTobb::Instance()) tobb->StoreLongTalk();
    if (TobbBubble) TobbBubble->SetLocalScale({kBubbleScale, kBubbleScale});
    // The description holds the bubble: the handle stays, so no small talk replaces it.
    if (CloseBubbleCoroutine) {
        eng::RoutineHandle h = CloseBubbleCoroutine;
        StopRoutine(h);
    }
}

void StoreScence::GoodsMouseExit() {
    if (CloseBubbleCoroutine) StopRoutine(CloseBubbleCoroutine);
    // An inactive area gets no routine to close the bubble later, so the bubble is hidden at once.
    if (!gameObject()->activeInHierarchy()) {
        if (TobbBubble) TobbBubble->SetLocalScale({0.0f, 0.0f});
        return;
    }
    CloseBubbleCoroutine = StartRoutine(WaitCloseBubble(kGoodsBubbleTime));
}

bool StoreScence::BubbleShown() const { return TobbBubble && TobbBubble->localScale().x > 0.0f; }

eng::Routine StoreScence::WaitCloseBubble(float seconds) {
    if (TobbBubble) TobbBubble->SetLocalScale({kBubbleScale, kBubbleScale});
    co_await eng::Wait(seconds);
    if (TobbBubble) TobbBubble->SetLocalScale({0.0f, 0.0f});
    // Clearing the handle is what lets TobbSmallTalk speak again.
    CloseBubbleCoroutine = {};
}

eng::Routine StoreScence::TobbSmallTalk() {
    for (;;) {
        eng::Camera* cam = eng::Camera::Main();
        if (!cam) co_return;
        eng::Vec2 at = cam->transform()->position();
        // Any position other than the store's ends the loop; OpenAndInitStore starts a new one.
        if (at.x != StartSceneAreas::kStore.x || at.y != StartSceneAreas::kStore.y) co_return;
        co_await eng::Wait(kSmallTalkPeriod);
        // A bubble is still in use: skip this turn and wait another 12 s rather than overwrite its
        // text.
        if (CloseBubbleCoroutine) continue;
        eng::Random& rng = world().random();
        const char* line = "一起来吧！我疯掉了！！";
        if (rng.Range(0, 3) != 0)
            line = rng.Range(1, 3) == 1 ? "我的价格很不可思议吧！！！" : "我吃掉在地上的东西。";
        if (TobbText) TobbText->SetText(line);
        if (CrazyTobb* tobb = CrazyTobb::Instance()) tobb->StoreShortTalk();
        CloseBubbleCoroutine = StartRoutine(WaitCloseBubble(kSmallTalkBubbleTime));
    }
}

void StoreScence::UpdateMoneyBank(int money) {
    // The clamped value is remembered, and shownMoney_ starts at -1, which clamping never yields,
    // so a first valid amount, even 0, is written to the counter.
    money = std::clamp(money, 0, PlayerManager::kMaxMoney);
    shownMoney_ = money;
    if (MoneyText) MoneyText->SetText(std::to_string(money));
}

void StoreScence::LateUpdate() {
    PlayerManager* pm = PlayerManager::Instance();
    if (pm && pm->Money() != shownMoney_) UpdateMoneyBank(pm->Money());
}
