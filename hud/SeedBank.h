#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace eng
class PlantCard;
class UIPlantCardNC;

// The battle's seed bank: the card bar at the top of the battle screen (currencies, sun and moon
// counters, the row of card slots), the cool-down clears and the slide in and out. Its cards place
// through the board's placement rules (board/Placement.h), which the bank brings into its World.
class SeedBank : public eng::Behaviour {
    ENG_SINGLETON(SeedBank)
public:
    // --- the bank's state --------------------------------------------------------------------
    // Slots in this battle; set by the battle start before SpawnCardSlot (0 for a spectator).
    int CardNum = 4;
    // Index of the slot that received the last choice.
    int DecidedCardNum = 0;
    // No free slot (choosedNum >= CardNum).
    bool isFull = false;
    // Bank cards may be picked: false from the fight's start request to the end of the start effect.
    bool isCanClick = true;
    // Cool-downs are off (console, debug setting, the host's rules).
    bool isNoCD = false;
    // Faster cool-downs (an extra option): every card cools 1.3 times as fast.
    bool IsCdDown = false;

    // --- the bar -----------------------------------------------------------------------------
    // Where a collected sun or moon flies to.
    eng::Ref<eng::GameObject> SunPos;
    eng::Ref<eng::GameObject> MoonPos;
    // The moon counter with its frame.
    eng::Ref<eng::GameObject> MoonBank;
    // The bar's background for each bank kind.
    eng::Sprite SunBankSpite;
    eng::Sprite MoonBankSpite;
    eng::Sprite SunAndMoonBankSpite;
    // The bar's own background, drawn sliced so that its width follows the slot count.
    eng::Ref<eng::SpriteRenderer> seedBank;
    eng::Ref<eng::TextMesh> sunNumText;
    eng::Ref<eng::TextMesh> moonNumText;
    // The slots from left to right; slot i carries CardId i.
    std::vector<eng::Ref<PlantCard>> slotList;
    // The picture of a locked chooser card.
    eng::Sprite NoCardSprite;

    // Slot geometry (local units of the bar).
    static constexpr float kSlotStep = 0.85f;
    static constexpr float kSlotX0 = 1.75f;
    static constexpr float kSlotScale = 0.8f;
    static constexpr float kMinWidth = 5.8f;
    static constexpr int kMaxSlots = 15;
    // Local y of the bar when shown and when put away.
    static constexpr float kShownY = 5.0f;
    static constexpr float kHiddenY = 6.8f;
    static eng::Vec2 SlotPos(int i) { return {kSlotStep * static_cast<float>(i) + kSlotX0, 0.0f}; }
    // The bar's width for n slots (no floor).
    static float BarWidth(int n) { return kSlotStep * static_cast<float>(n - 4) + 4.9f; }
    // The world position of the bar's right end (its cap's outer edge).
    eng::Vec2 RightEdge() const;

    // --- what the choosers and the shell provide ----------------------------------------------
    // The plant chooser's card of a kind, its card by number (from 1), the zombie chooser's card of
    // a zombie kind; null for none. Unset: no chooser in this World.
    std::function<UIPlantCardNC*(PlantType)> plantCardOf;
    std::function<UIPlantCardNC*(int cardNumber)> plantCardNumber;
    std::function<UIPlantCardNC*(ZombieType)> zombieCardOf;
    // Flies a card between chooser card nC and slot pC (isBack: back to the chooser); the flight
    // ends with pC->AddChoose(nC) or pC->ClearChooseOk(). Unset: the slot is filled or emptied at once.
    std::function<void(UIPlantCardNC* nC, PlantCard* pC, bool isBack)> flyCard;
    // UIManager.SetChooserType: shows the chooser the bank kind needs.
    std::function<void(SeedBankType type)> setChooserType;
    // Shovel.CancelShovel: a picked card puts the shovel away.
    std::function<void()> cancelShovel;

    int ChoosedNum() const { return choosedNum; }
    void ChoosedNum(int v) {
        choosedNum = v;
        isFull = choosedNum >= CardNum;
    }
    // The level's bank uses sun / moon.
    bool NeedSummonSun() const;
    bool NeedSummonMoon() const;

    // --- set-up and counters -------------------------------------------------------------------
    // Shows the bank kind: the chooser, the bar's background, the moon counter.
    void UpdateSeedBankType(SeedBankType type);
    void UpdateSunNum(const std::string& sunNum);
    void UpdateMoonNum(const std::string& moonNum);
    // World position of the sun (isSun) or moon counter, where pickups fly.
    eng::Vec2 CounterPos(bool isSun) const;

    // --- slots -------------------------------------------------------------------------------
    // Rebuilds the row for CardNum slots.
    void SpawnCardSlot();
    void ClearCardSlot();
    // One more card of plant kind `type` during the fight, with CurrCd seconds of cool-down left.
    void AddCard(PlantType type, float CurrCd);
    void AllCancelPlace();
    // The slots that hold a chosen card (what the battle core stores and shares).
    int SlotCount() const { return static_cast<int>(slotList.size()); }
    PlantCard* Slot(int i) const;

    // --- choosing ----------------------------------------------------------------------------
    // Puts chooser card nC into the first free slot with a flying card; false when there is no slot.
    bool ChooseCard(UIPlantCardNC* nC);
    // The slot left of pC; null for the first slot or a card not in the row.
    PlantCard* GetPreCard(const PlantCard* pC) const;
    // Sends the card of slot pC back to chooser card nC with a flying card.
    void ClearChoose(UIPlantCardNC* nC, PlantCard* pC);

    // --- cool-downs --------------------------------------------------------------------------
    // A refused guest placement: the slot's cool-down ends at its next tick.
    void PlantFailClearCD(int cardID);
    // The first cooling slot of kind `type` becomes ready and the peers are told; false for none.
    bool ClearCD(PlantType type);
    void ClearAllCD();
    // Console card command: slot cardId (from 1) takes the plantId-th plant chooser card, ready.
    void ChangeCard(int plantId, int cardId);

    // --- showing -----------------------------------------------------------------------------
    // Shows the bank kind and slides the bar in (scale 1.1, to y kShownY).
    void StartMove(SeedBankType type);
    eng::Routine DoMove(float targetPosY);
    // Slides the bar up and away (fade) or hides it at once.
    void StartMoveBack(bool fade);

    // The local profile's player name ("" without a profile).
    static std::string LocalName();

protected:
    // Builds the bar (background, caps, counters) and hides it above the view.
    void Awake() override;
    // Finds the background and the sun counter, clears isFull, allows picking; the bar follows
    // the main camera.
    void Start() override;

private:
    // Makes slot i of the row (a child of the bar at its slot position).
    PlantCard* NewSlot(int i);
    void SetBarWidth(float width);

    int choosedNum = 0;
    eng::RoutineHandle moveRoutine;
    eng::Ref<eng::Transform> capRight_;
};
