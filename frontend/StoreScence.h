#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/base/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"

class StoreGoods;

// The store area: a car whose hatch opens on one page of goods at a time, the shopkeeper with
// his speech bubble, the money counter and the page buttons. It has no open flag: it is shown
// while the camera stands on it.
class StoreScence : public eng::Behaviour {
    ENG_SINGLETON(StoreScence)
public:
    static constexpr float kPageButtonScale = 1.05f;
    static constexpr float kBubbleScale = 2.0f;
    static constexpr float kPageTurnLock = 0.6f;  // s the page buttons ignore presses after a turn
    static constexpr float kGoodsBubbleTime = 2.5f;
    static constexpr float kSmallTalkBubbleTime = 5.0f;
    static constexpr float kSmallTalkPeriod = 12.0f;

    eng::Sprite SoldOut;
    eng::Ref<eng::Animator> CarAnimator;
    eng::Ref<eng::Transform> TobbBubble;
    eng::Ref<eng::TextMesh> TobbText;
    eng::Ref<eng::TextMesh> MoneyText;
    eng::Ref<eng::Collider2D> NextBtn;
    eng::Ref<eng::Collider2D> PrevBtn;
    std::vector<eng::Ref<eng::Transform>> ItemPages;
    eng::RoutineHandle CloseBubbleCoroutine;

    void OpenAndInitStore();
    int CurrPage() const { return currPage; }
    // Wraps past either end; the page shown before is hidden.
    void CurrPage(int value);
    void PrevPage();
    void NextPage();
    void TobbLoadInfo(const std::string& content);
    void GoodsMouseExit();
    void UpdateMoneyBank(int money);
    // Every article on every page.
    std::vector<StoreGoods*> AllGoods() const;
    bool BubbleShown() const;

protected:
    // The counter follows the purse however it changed (coins picked up elsewhere, a command).
    void LateUpdate() override;

private:
    void TurnPage(int step);
    void SetPageButtonsEnabled(bool on);
    eng::Routine TobbSmallTalk();
    eng::Routine WaitCarClose();
    eng::Routine WaitCloseBubble(float seconds);
    int currPage = 0;
    int shownMoney_ = -1;
    eng::RoutineHandle carClose_;
};
