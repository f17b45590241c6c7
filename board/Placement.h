#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/GameTypes.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldService.h"

class PlantBase;
class ZombieBase;
struct Grid;
struct PlantSpawn;
struct ZombieSpawnApply;

// The placement rules (CheckPlant, NormalCheck, CheckZombie) and placing (PlantConfirm,
// ZombieConfirm, ReplacePlant), which every placer goes through: the seed bank's cards, the host
// for a guest's request, a guest for the host's spawn record, the Imitater, the console and the
// roof's pots. The seed bank installs it with the bar; a World without either places nothing.
//
// Placer names: callers pass the name of the player who places, taken from their own side of the
// call (the local profile for the local player, the host's roster entry of the connection for a
// guest's request, the host's record on a guest); "" means no placer. Nothing here reads a name
// out of a guest's request.
class Placement : public eng::WorldService {
public:
    // The current World's rules; null when nothing made them.
    static Placement* Find() {
        eng::World* w = eng::World::Current();
        return w ? w->FindService<Placement>() : nullptr;
    }
    static Placement& Of(eng::World& world) { return world.Service<Placement>(); }
    // Makes the rules in `world` and lets the plants place through them (a plant that evolves
    // when chilled is replaced, the Imitater puts the plant it copies in its cell), unless
    // something set those plant hooks before. Installing again changes nothing.
    static Placement& Install(eng::World& world);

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

    // Zombies placed from cards fight for the player (from LV.SeedBankRat; set with the slots).
    bool isRatZombie = false;
    // Draw order of the next placed plant within its lane band: 14..50, never reset.
    int CurrOrderNum() const { return currOrderNum; }
    void CurrOrderNum(int v) { currOrderNum = v > 50 ? 14 : v; }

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
    // May `plant` (a pooled copy of the kind) go on `grid` for PlacePlayer at cost NeedSun (a
    // price, or NeedSunCode::CardCost / NeedSunCode::Free: no cost and no upgrade surcharge)?
    // A kind without a card is refused at CardCost.
    bool CheckPlant(PlantBase* plant, Grid* grid, int NeedSun, const std::string& PlacePlayer) const;
    // The terrain and stacking part of CheckPlant.
    bool NormalCheck(PlantBase* plant, Grid* grid, const std::string& PlacePlayer) const;
    static bool CanUseFirstAidNut(PlantType type);
    // May a zombie of kind type2 go on `grid`? Kinds the zombie factory cannot make are refused.
    bool CheckZombie(ZombieType type2, Grid* grid, int NeedMoon, const std::string& PlacePlayer) const;
    // The kinds the zombie factory makes: those whose row of the zombie table says so.
    static bool ZombieKindExists(ZombieType type);

    // --- placing -----------------------------------------------------------------------------
    // Places `plant` on `grid` for PlacePlayer; SPcode is one of PlaceCode (an Imitater's plant is
    // drawn black and white, an Imitater card places an Imitater copying the plant, a quiet
    // placement makes no sound or dust).
    // The stacking case is settled first: a combination no case takes (one CheckPlant refuses)
    // places nothing, announces nothing and charges nothing; the plant goes back to the pool and
    // the answer is false. Tests no role except that the host draws the id and sends the record.
    bool PlantConfirm(PlantBase* plant, Grid* grid, int NeedSun, int SPcode, const std::string& PlacePlayer);
    // On the host: a guest's placement request. `guest` is the roster name of the connection
    // the request came on; the record's own PlacePlayer is never read. The request asks for a
    // kind, a cell in the guest's own view and an ordinary or Imitater-card placement (nothing
    // else). True when the plant was placed (and announced); false when it was refused, with
    // nothing placed, announced or charged.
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
    // Replaces `plant` by a new plant of `type` on its cell, for the same placer, free and quiet.
    // Returns the new plant, or null when none could be placed.
    PlantBase* ReplacePlant(PlantBase* plant, PlantType type);
    // The stacking case PlantConfirm would take for `plant` on `grid` (as an Imitater copying it
    // when fromImitaterCard).
    static StackCase StackCaseOf(const PlantBase* plant, const Grid* grid, bool fromImitaterCard);

private:
    // Whether PlacePlayer's purse holds `cost` in that currency.
    static bool CanPay(float cost, bool isSun, const std::string& PlacePlayer);

    int currOrderNum = 14;
};
