#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/GameTypes.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace eng {
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace eng
class PlantBase;
class ZombieBase;
class UIPlantCardNC;
struct Grid;

// One slot of the seed bank (its CardState, core/GameTypes.h: (canPlace ? 0 : 1) + (purse short ? 2 : 0)): a
// world object, child of the bar. It holds the chooser card it was filled from (cost, currency, cool-down,
// kind, picture), shows whether it can be used, runs its cool-down and carries the player's placing: pick the
// card, a figure follows the pointer, a see-through preview stands in the cell that would take it, press
// again to place.
class PlantCard : public eng::Behaviour {
public:
    // The slot's index in the bank row, from 0; names the slot in the LAN records about cards.
    int CardId = 0;
    // The look of an empty slot.
    eng::Sprite sprite;
    // The cost printed on the card (child "SunNumText").
    eng::Ref<eng::TextMesh> WantSunText;
    // The cool-down shade: vertical scale kMaskFull when the card is ready, falling to 0 as it cools.
    eng::Ref<eng::Transform> mask;
    // The card's picture twice: a grey copy under the coloured one; their tints show the state.
    eng::Ref<eng::SpriteRenderer> grayImg;
    eng::Ref<eng::SpriteRenderer> ImgRenderer;
    int NeedSun = 0;
    bool isNeedSun = true;
    float CDTime = 0.0f;
    PlantType CardPlantType = PlantType::Nope;
    ZombieType CardZombieType = ZombieType::Nope;
    // The cool-down still to run while the cool-down routine runs.
    float currTimeForCd = 0.0f;
    // The pointer figure, the preview standing in a cell and that cell.
    eng::Ref<PlantBase> plant;
    eng::Ref<PlantBase> plantInGrid;
    eng::Ref<ZombieBase> zombie;
    eng::Ref<ZombieBase> zombieInGrid;
    eng::Ref<Grid> InGridGrid;
    bool isChoosed = false;
    // The chooser card the slot was filled from (for an Imitater slot, the Imitater's card).
    eng::Ref<UIPlantCardNC> myPlantCard;
    eng::RoutineHandle CdRoutine;
    // A press far from every cell has been seen once while picking (the next one cancels).
    bool secondClick = false;
    bool isImitater = false;

    static constexpr float kMaskFull = 2.2f;
    // Distances from the pointer to the centre of the cell under it: a preview within kNear,
    // presses beyond kFar cancel (the second time), presses in between do nothing.
    static constexpr float kNear = 1.0f;
    static constexpr float kFar = 1.5f;

    // --- properties ---------------------------------------------------------------------------
    bool CanPlace() const { return canPlace; }
    // Stores true whenever the bank's cool-downs are off; then CheckState().
    void CanPlace(bool v);
    bool WantPlace() const { return wantPlace; }
    // True takes the pointer figure from the pool; the picture is greyed while pending.
    void WantPlace(bool v);
    ::CardState CardState() const { return cardState; }
    // A new state applies its look, starts the cool-down for NotCD and NotAll and cancels a
    // pending placement for every state but CanPlace. The current state again does nothing.
    void CardState(::CardState v);
    // The battle is fighting.
    static bool isStarted();

    // --- contents and state -------------------------------------------------------------------
    // Called by the bank for a new slot: finds its parts, listens to the purses and the fight's
    // start, clears isChoosed.
    void CreateInit();
    // Fills the slot from chooser card nC (an Imitater card copies the slot to its left).
    void AddChoose(UIPlantCardNC* nC);
    // Before the fight: sends the card back to the chooser with a flying card and tells the peers.
    void ClearChoose();
    // Only frees the chooser card (the bank clears its row).
    void ClearChoose(bool noAnimation);
    // The flying card of ClearChoose has landed: the slot is empty.
    void ClearChooseOk();
    void DestroyCardSlot();
    // Reads the local player's purse in the card's currency and sets the state (while fighting).
    void CheckState();
    void CDEnter();
    // Restarts the cool-down with `cd` seconds to run.
    void CDTo(float cd);
    eng::Routine CalCD();
    void OnLVStartAction();

    // --- picking and placing ------------------------------------------------------------------
    // Shows the preview on `grid` and places on the placing press.
    void planting(Grid* grid);
    void Zombieing(Grid* grid);
    // Cancels a pending placement with a tap sound.
    void GoCancelPlant();
    void CancelPlace();
    void ClearInGrid();
    void UpdateOnlinePreview(eng::Vec2 GridPos, PlantType plantType);
    void UpdateOnlinePreview(eng::Vec2 GridPos, ZombieType zombieType);

    // The primary press on the card's collider (picks during the fight, sends back before).
    void OnPointerDown() override;

    // Lets template files name PlantCard.
    static void RegisterClass(eng::World& world);

protected:
    // The frame step: cancel on the secondary button or Esc; the pointer figure follows the
    // pointer; the preview and the placing press near an accepting cell.
    void Update() override;

private:
    // The look of a state (mask scale, tints).
    void ApplyLook(::CardState s);
    void ShowImitaterLook(bool on);
    void PlayAtCard(const std::string& clip, bool forAll);
    // The local player's purse in the card's currency.
    float Purse() const;
    // The pointer press (or, on touch devices, release) that places.
    static bool PlacingPress();

    bool canPlace = false;
    bool wantPlace = false;
    bool pickedThisFrame_ = false;
    float lastPurse_ = -1.0f;
    // The figure at the pointer draws over the seed bank (it starts on the card picked); its
    // renderers' own layers come back before it is placed or goes back to its pool.
    void LiftFigure(eng::GameObject* figure);
    void LowerFigure();
    std::vector<std::pair<eng::Ref<eng::Renderer>, int>> liftedLayers_;
    ::CardState cardState = ::CardState::CanPlace;
};
