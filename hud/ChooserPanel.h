#pragma once
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class GameObject;
}
class StartButton;
class UIPlantCardNC;

// What the plant chooser and the zombie chooser share: a screen panel with pages of chooser
// cards (the card table), its start button, and the slides in and out of the screen.
//
// Positions along the slide are canvas points (reference pixels from the canvas's bottom-left,
// y up); the panel itself is anchored at the canvas centre, so its parked place (-1500, -80) is an
// offset from the centre.
class ChooserPanel : public eng::Behaviour {
public:
    // Where a reset parks the panel, off the left of the screen.
    static constexpr eng::Vec2 kParkPos{-1500.0f, -80.0f};
    // Where the start of the fight sends it (a canvas x), before it is hidden.
    static constexpr float kOutX = -800.0f;
    // The slide: 80 reference pixels every 0.01 s of game time.
    static constexpr float kStep = 80.0f;
    static constexpr float kStepTime = 0.01f;

    eng::Ref<StartButton> startButton;
    // The pages in order; a page's cards are its descendants of type UIPlantCardNC.
    std::vector<eng::Ref<eng::GameObject>> Pages;
    eng::Ref<UIPlantCardNC> ForGetSizeNc;
    eng::Ref<eng::GameObject> ChangeChooserBtn;
    // The local player is ready (a guest) or only watches: its cards cannot be chosen.
    bool isPrepare = false;

    int CurrPage() const { return currPage; }
    // Wraps past either end; hides the page shown before and shows the new one.
    void CurrPage(int v);
    int PageCount() const { return static_cast<int>(Pages.size()); }

    // --- the card table: each walks the pages in order and gives the first match, or none ---
    // Card numbers count from 1 over all pages in page order.
    UIPlantCardNC* GetCardInfo(int cardId) const;
    // The card's plant kind; Nope past the last card.
    PlantType GetCardType(int cardId) const;
    UIPlantCardNC* GetCardInfo(PlantType plantType) const;
    std::vector<UIPlantCardNC*> GetCardInfos(int pageIndex) const;
    // Every card, in card-number order.
    std::vector<UIPlantCardNC*> AllCards() const;

    void ClearAllChoose();
    // Slides the panel in beside the seed bank and sets the start caption for the local role.
    void StartMove();
    // The fight starts: the panel slides out and hides. On a guest only the host's start record
    // (synClient) does it.
    void StartRunLv(bool synClient);
    // A guest's ready toggle.
    void Prepare();

    // The panel's x as a canvas point, and its place as an offset from the canvas centre.
    float PanelX() const;
    eng::Vec2 LocalPos() const;
    void SetLocalPos(eng::Vec2 p);
    // Where StartMove slides to: the canvas x of the point 5 world units right of the bank.
    static float BankSideX();
    bool IsMoving() const;

protected:
    void Start() override;
    // Reset and park; the two choosers name it differently.
    void ResetPanel();
    // After the common part of each step; the plant chooser adds its own.
    virtual void OnReset() {}
    virtual void OnRunLv() {}
    virtual void OnPrepare() {}

private:
    eng::Routine DoMove(float targetPosX, bool isOut);
    static void ShowPage(eng::GameObject* page, bool show);
    int currPage = 0;
    eng::RoutineHandle move_;
};
