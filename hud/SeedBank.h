#pragma once
#include <functional>
#include <optional>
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
class PlantBase;
class PlantCard;
class UIPlantCardNC;
class ZombieBase;
struct Grid;
struct PlantSpawn;
struct ZombieSpawnApply;

// The battle's seed bank: the card bar at the top of the battle screen (currencies, sun and moon
// counters, the row of card slots), the cool-down clears, the slide in and out, and the placement
// rules (CheckPlant, NormalCheck, CheckZombie) and placing (PlantConfirm, ZombieConfirm,
// ReplacePlant), which every placer goes through: the cards, the host for a guest's request, a
// guest for the host's spawn record, the Imitater, the console and the roof's pots.
//
// Placer names: callers pass the name of the player who places, taken from their own side of the
// call (the local profile for the local player, the host's roster entry of the connection for a
// guest's request, the host's record on a guest); "" means no placer. Nothing here reads a name
// out of a guest's request.
class SeedBank : public eng::Behaviour {
    ENG_SINGLETON(SeedBank)
public:
    // Extra sun of an upgrade placed without its base plant.
    static constexpr int noBasePlantExtra = 50;
    // The stacking step of a placement (see PlantConfirm); Refused when no case takes the plant.
    enum class StackCase {
        Empty,             // no main plant: the new plant becomes it
        OwnPlace,          // a kind that places itself (own check, or an Imitater copying one)
        UpgradeOnCarrier,  // 1: onto a carrier that is not the base (its carried plant goes)
        UpgradeReplace,    // 2: over the base (or a plain main plant); protection passes on
        UpgradeInProtect,  // 3: inside a lone protecting plant
        FirstAidMain,      // 5: replaces a main plant of its own kind
        FirstAidCarried,   // 6: replaces the carried plant of its own kind
        FirstAidProtect,   // 7: replaces the protecting plant of its own kind
        OntoCarrier,       // 8
        Protect,           // 9
        IntoProtect,       // 10: into a lone protecting plant
        CarrierUnder,      // 11: a carrier slid under the main plant
        Refused,
    };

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
    // Zombies placed from cards fight for the player (from LV.SeedBankRat).
    bool isRatZombie = false;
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
    // Draw order of the next placed plant within its lane band: 14..50, never reset.
    int CurrOrderNum() const { return currOrderNum; }
    void CurrOrderNum(int v) { currOrderNum = v > 50 ? 14 : v; }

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

    // --- the card table ----------------------------------------------------------------------
    // A kind's card cost (NeedNum) on the plant chooser, on the zombie chooser's plant cards, and
    // of a zombie card; set by the choosers. Unset or empty: the kind has no card there. Without
    // the plant chooser the stat table's cost stands in for its cards.
    std::function<std::optional<int>(PlantType)> plantCardCost;
    std::function<std::optional<int>(PlantType)> zombieChooserPlantCost;
    std::function<std::optional<int>(ZombieType)> zombieCardCost;
    // The card-table cost of a plant kind; nothing when no card holds it.
    std::optional<int> PlantCardCost(PlantType type) const;
    std::optional<int> ZombieCardCost(ZombieType type) const;

    // --- placement rules (pure: they change nothing) ----------------------------------------
    // May `plant` (a pooled copy of the kind) go on `grid` for PlacePlayer at cost NeedSun?
    // NeedSun: the cost, -1 for the card table's, -2 for free (no cost and no upgrade surcharge).
    // A kind without a card is refused at -1.
    bool CheckPlant(PlantBase* plant, Grid* grid, int NeedSun, const std::string& PlacePlayer) const;
    // The terrain and stacking part of CheckPlant.
    bool NormalCheck(PlantBase* plant, Grid* grid, const std::string& PlacePlayer) const;
    static bool CanUseFirstAidNut(PlantType type);
    // May a zombie of kind type2 go on `grid`? Kinds the zombie factory cannot make are refused.
    bool CheckZombie(ZombieType type2, Grid* grid, int NeedMoon, const std::string& PlacePlayer) const;
    // The kinds the zombie factory makes (1..34, 36, 37, 40..46).
    static bool ZombieKindExists(ZombieType type);

    // --- placing -----------------------------------------------------------------------------
    // Places `plant` on `grid` for PlacePlayer. SPcode: 0 ordinary, 1 an Imitater's plant (free
    // use of -2 by the caller, drawn black and white), 2 from an Imitater card (an Imitater
    // copying the plant stands there instead), 3 quiet (no sound or dust).
    // The stacking case is settled first: a combination no case takes (one CheckPlant refuses)
    // places nothing, announces nothing and charges nothing; the plant goes back to the pool and
    // the answer is false. Tests no role except that the host draws the id and sends the record.
    bool PlantConfirm(PlantBase* plant, Grid* grid, int NeedSun, int SPcode, const std::string& PlacePlayer);
    // On the host: a guest's placement request. `guest` is the roster name of the connection
    // the request came on; the record's own PlacePlayer is never read. The request asks for a
    // kind, a cell in the guest's own view and an ordinary or Imitater-card placement (SPcode 0
    // or 2, nothing else). True when the plant was placed (and announced); false when it was
    // refused, with nothing placed, announced or charged.
    bool PlaceGuestPlant(const PlantSpawn& request, const std::string& guest);
    // On a guest: the host's spawn record, placed the same way under the record's id and placer
    // (x is in the placer's view: negated when the placer plays for the other team).
    bool ApplyHostSpawn(const PlantSpawn& record);
    // Places pointer zombie `zombie` (of kind type) on `grid` for PlacePlayer at NeedMoon; true
    // when it was placed. A kind the factory does not make or a missing cell places nothing.
    bool ZombieConfirm(ZombieBase* zombie, Grid* grid, ZombieType type, int NeedMoon,
                       const std::string& PlacePlayer);
    // On the host: a guest's zombie request, checked like PlaceGuestPlant against that guest.
    bool PlaceGuestZombie(const ZombieSpawnApply& request, const std::string& guest);
    // On the host: whether `guest`'s bank slot CardId may place that plant or zombie kind now
    // (holds the kind, unlocked, off cool-down). Unset: every slot may (no roster of banks here).
    std::function<bool(const std::string& guest, int CardId, PlantType plant, ZombieType zombie)>
        guestSlotReady;
    // Replaces `plant` by a new plant of `type` on its cell, for the same placer, free and quiet.
    // Returns the new plant, or null when none could be placed.
    PlantBase* ReplacePlant(PlantBase* plant, PlantType type);
    // The stacking case PlantConfirm would take for `plant` on `grid` (as an Imitater copying it
    // when fromImitaterCard).
    static StackCase StackCaseOf(const PlantBase* plant, const Grid* grid, bool fromImitaterCard);

    // The local profile's player name ("" without a profile).
    static std::string LocalName();

protected:
    // Builds the bar (background, caps, counters) and hides it above the view.
    void Awake() override;
    // Finds the background and the sun counter, clears isFull, allows picking; the bar follows
    // the main camera.
    void Start() override;

private:
    // Whether PlacePlayer's purse holds `cost` in that currency.
    static bool CanPay(float cost, bool isSun, const std::string& PlacePlayer);

    // Makes slot i of the row (a child of the bar at its slot position).
    PlantCard* NewSlot(int i);
    void SetBarWidth(float width);

    int choosedNum = 0;
    int currOrderNum = 14;
    eng::RoutineHandle moveRoutine;
    eng::Ref<eng::Transform> capRight_;
};
