/*
 * Decides whether a plant or zombie may go on a cell and then carries the placement out. Plants
 * pass through CheckPlant, which tests cost, team, ground and the cell's stack, and then
 * PlantConfirm, which announces, registers, stacks and charges. A cell's stack hangs off one main
 * plant that may hold a carried plant and a protecting plant, and StackCaseOf picks how a newcomer
 * joins it. Guest requests run the checks at card cost before confirming, while host records and
 * replacements go straight to PlantConfirm. Zombies follow a shorter check and confirm path with
 * no stack.
 */
#include "board/Placement.h"

#include <algorithm>
#include <vector>

#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "net/NetRecords.h"
#include "net/PvPSelector.h"
#include "net/SocketServer.h"
#include "plants/Imitater.h"
#include "plants/PlantBase.h"
#include "plants/PlantHooks.h"
#include "plants/PlantManager.h"
#include "plants/PlantStats.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {

bool IsPvP() {
    LV* lv = LV::Instance();
    return lv && lv->CurrLVType == LVType::PvP;
}

bool OnList(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Anyone not on the red list counts as not red, including every name when there is no lobby;
// CheckPlant and CheckZombie then treat that placer as blue.
bool IsRed(const std::string& name) {
    PvPSelector* lobby = PvPSelector::Instance();
    return lobby && OnList(lobby->RedTeamNames, name);
}

// Both names on the red list or both on the blue list.
bool SameTeam(const std::string& a, const std::string& b) {
    // Without a lobby two names are never on one team, so CheckPlant refuses an occupied cell in
    // PvP. PlacerIsLocalTeam answers the other way: with no lobby, each placer counts as local.
    PvPSelector* lobby = PvPSelector::Instance();
    return lobby && lobby->IsSameTeam(a, b);
}

// In a player-versus-player battle, whether the placer plays for the local player's team.
bool PlacerIsLocalTeam(const std::string& placer) {
    PvPSelector* lobby = PvPSelector::Instance();
    return !lobby || lobby->IsSameTeam(placer);
}

// Reads the local player's save only, so the answer says nothing about other players.
bool OwnsFirstAid() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->LocalPlayerSave) return false;
    const auto& items = gm->LocalPlayerSave->SpItems;
    return std::find(items.begin(), items.end(), SpItem::FirstAidNut) != items.end();
}

// A null plant yields Nope, so callers can compare an empty carried or protecting slot with a real
// kind without a null test. IsCarrier, IsProtector and IsWorn do need a plant.
PlantType KindOf(const PlantBase* p) { return p ? p->GetPlantType() : PlantType::Nope; }
bool IsCarrier(const PlantBase* p) { return p->CanCarryOtherPlant(); }
bool IsProtector(const PlantBase* p) { return p->isProtectPlant(); }
// A worn plant that a first-aid plant of its kind may replace.
bool IsWorn(const PlantBase* p) { return p->Hp() <= (p->MaxHp() / 3.0f) * 2.0f; }

// A plant joining the stack is carried in the scene by its holder.
void HangOn(PlantBase* plant, PlantBase* holder) {
    // This sets only the scene parent. The CarryPlant or ProtectPlant slot is a separate link that
    // the caller must set as well.
    plant->gameObject()->transform()->SetParent(holder->gameObject()->transform(), true);
}

// Passes `from`'s protecting plant on to `to`.
void PassProtect(PlantBase* from, PlantBase* to) {
    PlantBase* guard = from->ProtectPlant.Get();
    if (!guard) return;
    // The old holder lets go before the new one takes the guard, so two plants never hold the same
    // one.
    from->ProtectPlant = nullptr;
    to->ProtectPlant = guard;
    HangOn(guard, to);
}

// A plant that leaves the stack in a placement dies at once (with its death effect); on a guest
// the host's death record removes it instead.
void Remove(PlantBase* p) {
    if (p) p->Dead({.deadRattle = true});
}

}  // namespace

// A hook that is already set is kept, so calling this again changes nothing and rules installed
// earlier win.
Placement& Placement::Install(eng::World& world) {
    Placement& rules = Of(world);
    PlantHooks& plants = PlantHooks::Of(world);
    if (!plants.replacePlant)
        plants.replacePlant = [](PlantBase* plant, PlantType type) -> PlantBase* {
            // The rules are looked up on each call instead of being captured, so when Find returns
            // null the hook answers null or false.
            Placement* p = Find();
            return p ? p->ReplacePlant(plant, type) : nullptr;
        };
    if (!plants.checkPlant)
        plants.checkPlant = [](PlantBase* plant, Grid* grid, int NeedSun, const std::string& PlacePlayer) {
            Placement* p = Find();
            return p && p->CheckPlant(plant, grid, NeedSun, PlacePlayer);
        };
    if (!plants.plantConfirm)
        plants.plantConfirm = [](PlantBase* plant, Grid* grid, int NeedSun, int SPcode,
                                 const std::string& PlacePlayer) {
            Placement* p = Find();
            return p && p->PlantConfirm(plant, grid, NeedSun, SPcode, PlacePlayer);
        };
    return rules;
}

// An empty result means that no card offers the kind, which differs from a cost of 0. With
// plantCardCost set, a kind it doesn't know falls through to zombieChooserPlantCost; without it
// the stat table answers at once and the chooser is not asked.
std::optional<int> Placement::PlantCardCost(PlantType type) const {
    if (type == PlantType::Nope) return std::nullopt;
    if (plantCardCost) {
        if (auto c = plantCardCost(type)) return c;
    } else {
        return PlantStatTable::Of(type).cost;
    }
    if (zombieChooserPlantCost) return zombieChooserPlantCost(type);
    return std::nullopt;
}

std::optional<int> Placement::ZombieCardCost(ZombieType type) const {
    if (type == ZombieType::Nope || !zombieCardCost) return std::nullopt;
    return zombieCardCost(type);
}

// Compares only and takes nothing; PlantConfirm and ZombieConfirm do the charging. Without a
// PlayerManager the purse counts as 0, so only a cost of 0 or less passes. isSun picks which of
// the player's two purses is read.
bool Placement::CanPay(float cost, bool isSun, const std::string& PlacePlayer) {
    PlayerManager* pm = PlayerManager::Instance();
    float purse = pm ? pm->GetSunNum(isSun, PlacePlayer) : 0.0f;
    return cost <= purse;
}

// NormalCheck and StackCaseOf both rely on this list. A kind known to just one of them would be
// allowed and then stacked wrongly, or the reverse.
bool Placement::CanUseFirstAidNut(PlantType type) {
    return type == PlantType::WallNut || type == PlantType::Tallnut || type == PlantType::Pumpkin ||
           type == PlantType::Garlic;
}

bool Placement::ZombieKindExists(ZombieType type) { return ZombieManager::FindKind(type) != nullptr; }

// The steps run in order and the first that decides ends the check. The cost must be settled
// first, because the purse test, the special check and the upgrade surcharge all use the resolved
// NeedSun.
bool Placement::CheckPlant(PlantBase* plant, Grid* grid, int NeedSun, const std::string& PlacePlayer) const {
    if (!plant || !grid) return false;
    // 1. the card table's cost
    if (NeedSun == NeedSunCode::CardCost) {
        std::optional<int> cost = PlantCardCost(KindOf(plant));
        if (!cost) return false;  // no card holds the kind: nothing to charge, so no placement
        NeedSun = *cost;
    }
    // 2. the purse of the plant's currency
    if (NeedSun >= 0 && !CanPay(static_cast<float>(NeedSun), !plant->IsZombiePlant(), PlacePlayer))
        return false;
    // 3. team sides
    if (IsPvP()) {
        // Only the opposing team's cells are refused, so other grid types pass for both teams. An
        // occupied cell must also have a main plant placed by a teammate.
        GridType side = grid->CurrGridType;
        if (IsRed(PlacePlayer) ? side == GridType::BlueTeam : side == GridType::RedTeam) return false;
        if (PlantBase* main = grid->CurrPlantBase(); main && !SameTeam(PlacePlayer, main->PlacePlayer))
            return false;
    }
    // 4. cells nothing may take
    if (grid->IceRoadNum() > 0 || grid->HaveCrater() || grid->isOccupied) return false;
    // 5, 6. gravestones
    if (KindOf(plant) == PlantType::Gravebuster) return grid->HaveGraveStone() && !grid->CurrPlantBase();
    // Gravebuster has already returned above, so a gravestone blocks every kind that gets this
    // far.
    if (grid->HaveGraveStone()) return false;
    // 7. kinds that decide alone
    if (plant->isHaveSpecialCheck()) return plant->SpecialPlantCheck(grid, NeedSun, PlacePlayer);
    // 8. upgrades
    if (PlantType base = plant->BasePlant(); base != PlantType::Nope) {
        // An upgrade passes at once when its base is the main plant with nothing carried, or is
        // the carried plant. Otherwise it is treated as placed without its base and must afford
        // the surcharge too: with NeedSun 100, an extra of 50 and noBasePlantExtra of 25, the sun
        // purse must hold 175. It then still has to satisfy NormalCheck like any other plant.
        PlantBase* main = grid->CurrPlantBase();
        if (main) {
            PlantBase* carried = main->CarryPlant.Get();
            if ((KindOf(main) == base && !carried) || KindOf(carried) == base) return true;
        }
        int extra = plant->BasePlantSunNum();
        if (NeedSun != NeedSunCode::Free && extra >= 0 &&
            !CanPay(static_cast<float>(NeedSun + extra + noBasePlantExtra), true, PlacePlayer))
            return false;
    }
    return NormalCheck(plant, grid, PlacePlayer);
}

// Judges ground and stack only, with no cost or team test. On an occupied cell the rules are tried
// in order, so an early refusal hides the later ones.
bool Placement::NormalCheck(PlantBase* plant, Grid* grid, const std::string& PlacePlayer) const {
    if (!plant || !grid) return false;
    PlantBase* M = grid->CurrPlantBase();
    PlantBase* N = plant;
    if (!M) {
        // Ice turns a water cell into hard ground, so a frozen one takes plants that stand on hard
        // ground and not those that need open water. A puddle cell is never plain, but any carrier
        // may go on it.
        bool openWater = grid->isWaterGrid && !grid->isIce;
        bool plain = !grid->isWaterGrid && !grid->isHavePuddle && !grid->isHardGrid;
        bool hard = grid->isHardGrid || (grid->isWaterGrid && grid->isIce);
        return (openWater && N->CanPlaceOnWater()) || (plain && N->CanPlaceOnGrass()) ||
               (hard && N->CanPlaceOnHardGround()) || (grid->isHavePuddle && IsCarrier(N));
    }
    PlantBase* carried = M->CarryPlant.Get();
    PlantBase* guard = M->ProtectPlant.Get();
    // 1. first aid for a worn plant of N's kind, wherever it stands
    PlantType kind = KindOf(N);
    // The item test applies only to the local player, since OwnsFirstAid can't speak for anyone
    // else. An empty or different name skips it.
    if (CanUseFirstAidNut(kind) &&
        (OwnsFirstAid() || PlacePlayer.empty() || PlacePlayer != PlayerManager::LocalName())) {
        // Only the first match counts, in the order main, carried, protecting.
        PlantBase* same = KindOf(M) == kind         ? M
                          : KindOf(carried) == kind ? carried
                          : KindOf(guard) == kind   ? guard
                                                    : nullptr;
        // Worn means at most two thirds of full health: with MaxHp 300, a plant at 200 may be
        // replaced and one at 201 may not. A healthier match doesn't refuse here; the later rules
        // still get their turn.
        if (same && IsWorn(same)) return true;
    }
    // 2.
    if (!N->CanCarryed() && !IsProtector(N)) return false;
    // 3. a carrier floating on water
    if (M->CanPlaceOnWater() && IsCarrier(M) && !N->CanPlaceOnWaterCarry()) return false;
    // 4. onto a carrier
    if (IsCarrier(M) && !carried && !IsCarrier(N) && !IsProtector(N)) return true;
    // 5. protection
    if (IsProtector(N) && M->CanProtect() && !guard && (!carried || carried->CanProtect())) return true;
    // 6. into a lone protecting plant
    if (IsProtector(M) && N->CanProtect() && N->CanPlaceOnGrass()) return true;
    // 7. a carrier slid under M
    if (IsCarrier(N) && !IsCarrier(M) && M->CanCarryed() && KindOf(M) != PlantType::CobCannon) {
        // On water or a puddle the carrier must float, and M must be neither a plant that floats
        // by itself nor a PotatoMine. The grass rule below covers any cell that isn't water,
        // puddles included.
        bool wet = grid->isWaterGrid || grid->isHavePuddle;
        if (N->CanPlaceOnWater() && wet && !M->CanPlaceOnWater() && KindOf(M) != PlantType::PotatoMine)
            return true;
        if (N->CanPlaceOnGrass() && !grid->isWaterGrid) return true;
    }
    return false;
}

// Needs only the kind, so callers can ask before any zombie object exists. The cost is always
// compared with the non-sun purse.
bool Placement::CheckZombie(ZombieType type2, Grid* grid, int NeedMoon,
                            const std::string& PlacePlayer) const {
    // The zombie factory makes nothing for these kinds: nothing could be placed.
    if (!grid || !ZombieKindExists(type2)) return false;
    if (NeedMoon == NeedSunCode::CardCost) {
        std::optional<int> cost = ZombieCardCost(type2);
        if (!cost) return false;
        NeedMoon = *cost;
    }
    if (NeedMoon >= 0 && !CanPay(static_cast<float>(NeedMoon), false, PlacePlayer)) return false;
    // Outside PvP, with no placer name, or on a Normal cell, sides don't matter. Past this point
    // AllTeam cells refuse everyone.
    if (!IsPvP() || PlacePlayer.empty() || grid->CurrGridType == GridType::Normal) return true;
    if (grid->CurrGridType == GridType::AllTeam) return false;
    bool red = IsRed(PlacePlayer);
    // BungiZombie goes on the opposing side: a red player's passes on BlueTeam cells, while the
    // same player's other zombies need RedTeam cells.
    if (type2 == ZombieType::BungiZombie) red = !red;
    return grid->CurrGridType == (red ? GridType::RedTeam : GridType::BlueTeam);
}

// Changes nothing; it only names the way N would join the cell. PlantConfirm also gets plants that
// never went through CheckPlant, so this must refuse filled slots by itself. It doesn't repeat the
// ground, cost or wear tests.
Placement::StackCase Placement::StackCaseOf(const PlantBase* N, const Grid* grid, bool fromImitaterCard) {
    // An Imitater copying a kind that places itself, or a carrier, stays outside the stack
    // until it turns.
    if (N->isHaveSpecialCheck() || (fromImitaterCard && IsCarrier(N))) return StackCase::OwnPlace;
    const PlantBase* M = grid->CurrPlantBase();
    if (!M) return StackCase::Empty;
    const PlantBase* carried = M->CarryPlant.Get();
    const PlantBase* guard = M->ProtectPlant.Get();
    // An upgrade on a carrier takes the carried slot, unless the carrier itself is the base and is
    // replaced. With a lone protecting plant that isn't the base, the upgrade moves inside it.
    if (PlantType base = N->BasePlant(); base != PlantType::Nope) {
        if (IsCarrier(M) && KindOf(M) != base) return StackCase::UpgradeOnCarrier;
        if (KindOf(M) == base || !IsProtector(M)) return StackCase::UpgradeReplace;
        return StackCase::UpgradeInProtect;
    }
    PlantType kind = KindOf(N);
    bool aid = CanUseFirstAidNut(kind);
    // First aid comes before the slot tests because it replaces a plant in a filled slot, which
    // those tests would refuse.
    if (aid && KindOf(M) == kind) return StackCase::FirstAidMain;
    if (aid && KindOf(carried) == kind) return StackCase::FirstAidCarried;
    if (aid && IsProtector(N) && KindOf(guard) == kind) return StackCase::FirstAidProtect;
    // The slot a plant goes into must be free: taking a filled one would strand the plant in it.
    if (IsCarrier(M) && !IsProtector(N))
        return carried || IsCarrier(N) ? StackCase::Refused : StackCase::OntoCarrier;
    if (IsProtector(N)) return guard ? StackCase::Refused : StackCase::Protect;
    if (IsProtector(M) && !IsCarrier(N)) return StackCase::IntoProtect;
    if (IsCarrier(N)) return StackCase::CarrierUnder;
    return StackCase::Refused;
}

// Takes over the plant whatever the outcome: it ends up placed, swapped for an Imitater, or
// returned to the pool on refusal. A null grid counts as refused, so the code after the refusal
// can use grid freely.
bool Placement::PlantConfirm(PlantBase* plant, Grid* grid, int NeedSun, int SPcode,
                             const std::string& PlacePlayer) {
    if (!plant) return false;
    PlantManager* pm = PlantManager::Instance();
    // Chosen from the plant the card names, before an Imitater can take its place and before the
    // cell changes.
    const StackCase stackCase =
        grid ? StackCaseOf(plant, grid, SPcode == PlaceCode::ImitaterCard) : StackCase::Refused;
    if (stackCase == StackCase::Refused || !pm) {
        eng::Log::Debug(std::string("placement refused: ") + PlantTypeName(KindOf(plant)) +
                        " on a cell that cannot take it");
        plant->Dead({.synClient = true});  // back to the pool, never registered
        return false;
    }
    // 1.
    plant->PlacePlayer = PlacePlayer;
    // 2. the host announces the placement before it acts
    if (Role::IsServer()) {
        plant->OnlineId = SocketServer::Instance() ? SocketServer::Instance()->ItemId() : 0;
        PlantSpawn spawn;
        spawn.OnlineId = plant->OnlineId;
        spawn.PlacePlayer = PlacePlayer;
        spawn.GridPos = grid->Position;
        // The record holds the position as the placer's team sees it, and ApplyHostSpawn flips it
        // for the other team. If the host's cell is at x 3 and an opponent placed the plant, -3 is
        // sent: the placer's teammates use -3 and the host's teammates turn it back to 3.
        if (IsPvP() && !PlacerIsLocalTeam(PlacePlayer)) spawn.GridPos.x = -spawn.GridPos.x;
        // This is still the copied kind, not Imitater. Together with SPcode it lets the receiver
        // build the Imitater through this same method.
        spawn.plantType = static_cast<int>(KindOf(plant));
        spawn.SPcode = SPcode;
        if (SocketServer* server = SocketServer::Instance()) server->SpawnPlant(spawn);
    }
    // 3. an Imitater card places an Imitater copying the plant
    PlantBase* N = plant;
    if (SPcode == PlaceCode::ImitaterCard) {
        auto* imitater = dynamic_cast<Imitater*>(pm->GetNewPlant(PlantType::Imitater));
        if (imitater) {
            imitater->CopyPlantInfo(*plant);
            imitater->PlacePlayer = PlacePlayer;
            // The announced id moves to the Imitater, as the copied plant goes back to the pool on
            // the next line. Everything after this must use N, not plant.
            imitater->OnlineId = plant->OnlineId;
            plant->Dead({.synClient = true});
            N = imitater;
        }
    }
    // 4.
    pm->AddPlant(N);
    // 5.
    if (NeedSun == NeedSunCode::CardCost) {
        // The lookup goes by N, which may now be an Imitater, so PlaceGuestPlant works out the
        // copied kind's cost beforehand. A kind without a card costs 0 here, whereas CheckPlant
        // refuses it.
        std::optional<int> cost = PlantCardCost(KindOf(N));
        NeedSun = cost ? *cost : 0;
    }
    // 6.
    PlantBase* M = grid->CurrPlantBase();
    N->InitForPlace(grid, CurrOrderNum(), SPcode != PlaceCode::Quiet);
    // 7. the cell's stack
    const PlantType base = N->BasePlant();
    const int extra = N->BasePlantSunNum();
    bool surcharge = false;  // an upgrade placed without its base pays extra
    if (base != PlantType::Nope && stackCase != StackCase::OwnPlace)
        if (MapManager* maps = MapManager::Instance()) maps->PlantnoFlash(static_cast<int>(base));
    // M was read before the cell changes. StackCaseOf returns the cases that use M only after
    // finding a main plant, so M isn't null in them.
    switch (stackCase) {
        case StackCase::OwnPlace:
            break;
        case StackCase::Empty:
            grid->CurrPlantBase(N);
            surcharge = base != PlantType::Nope;
            break;
        case StackCase::UpgradeOnCarrier:
            // A carried plant gives up its slot to the upgrade without a surcharge; an empty
            // carrier means the base was missing, so the extra is due.
            if (PlantBase* carried = M->CarryPlant.Get()) {
                Remove(carried);
            } else {
                surcharge = true;
            }
            M->CarryPlant = N;
            HangOn(N, M);
            break;
        case StackCase::UpgradeReplace:
        case StackCase::FirstAidMain:
            // The guard has to move before M is removed, or it would stay in the slot and the
            // scene branch of a dying plant.
            PassProtect(M, N);
            Remove(M);
            grid->CurrPlantBase(N);
            break;
        case StackCase::UpgradeInProtect:
        case StackCase::IntoProtect:
            // The protecting plant stops being the main plant and becomes N's guard. N must become
            // the main plant, because the guard is found only through it.
            N->ProtectPlant = M;
            HangOn(M, N);
            grid->CurrPlantBase(N);
            surcharge = stackCase == StackCase::UpgradeInProtect;
            break;
        case StackCase::FirstAidCarried:
            Remove(M->CarryPlant.Get());
            M->CarryPlant = N;
            HangOn(N, M);
            break;
        case StackCase::FirstAidProtect:
            Remove(M->ProtectPlant.Get());
            M->ProtectPlant = N;
            HangOn(N, M);
            break;
        case StackCase::OntoCarrier:
            M->CarryPlant = N;
            HangOn(N, M);
            break;
        case StackCase::Protect:
            M->ProtectPlant = N;
            HangOn(N, M);
            break;
        case StackCase::CarrierUnder: {
            // The old main plant goes into the slot that fits it: protecting plants guard the new
            // carrier, others ride on it.
            if (IsProtector(M)) {
                N->ProtectPlant = M;
            } else {
                N->CarryPlant = M;
            }
            HangOn(M, N);
            eng::Transform* t = M->gameObject()->transform();
            // M stood on the cell itself until now, so it is shifted by the carrier's offset to
            // sit on top.
            t->SetPosition(t->position() + N->CarryOffset());
            // M's guard moves down to N, since the checks look for a guard only on the cell's main
            // plant.
            PassProtect(M, N);
            grid->CurrPlantBase(N);
            break;
        }
        case StackCase::Refused:
            break;
    }
    // 8.
    CurrOrderNum(CurrOrderNum() + 1);
    // 9. payment; a guest's purses follow the host's records
    if (!Role::IsClient()) {
        if (PlayerManager* purse = PlayerManager::Instance()) {
            // The plant's cost and the surcharge are charged apart. With NeedSun 150, extra 50 and
            // noBasePlantExtra 25, 150 leaves the purse of the plant's currency and 75 always
            // leaves the sun purse. A NeedSun of 0 or less takes nothing here.
            if (NeedSun > 0) purse->AddSunNum(static_cast<float>(-NeedSun), !N->IsZombiePlant(), PlacePlayer);
            if (surcharge && NeedSun != NeedSunCode::Free && extra >= 0)
                purse->AddSunNum(static_cast<float>(-(extra + noBasePlantExtra)), true, PlacePlayer);
        }
    }
    // 10.
    if (SPcode == PlaceCode::Imitated) N->OpenBlackAndWhite(true);
    // 11. a plant of the other team plays for the other side here
    if (IsPvP() && !PlacerIsLocalTeam(PlacePlayer)) N->RatThis(true);
    // 12.
    N->PlaceOverEvent();
    return true;
}

// The request carries no price; the card's cost is looked up here. The plant is fetched before the
// check because CheckPlant asks the object itself, so a refused one must go back to the pool.
bool Placement::PlaceGuestPlant(const PlantSpawn& request, const std::string& guest) {
    PlantManager* pm = PlantManager::Instance();
    MapManager* maps = MapManager::Instance();
    const int kind = request.plantType;
    // The kind arrives as a plain number, so it must be in range before the cast to PlantType
    // below.
    if (!pm || !maps || kind < 1 || kind > kPlantTypeCount) return false;
    if (request.SPcode != PlaceCode::Ordinary && request.SPcode != PlaceCode::ImitaterCard)
        return false;  // a card places nothing else
    eng::Vec2 pos = request.GridPos;
    if (IsPvP() && !PlacerIsLocalTeam(guest)) pos.x = -pos.x;  // that guest sees the yard mirrored
    Grid* grid = maps->GetGridByWorldPos(pos);
    if (!grid) return false;
    PlantBase* plant = pm->GetNewPlant(static_cast<PlantType>(kind));
    if (!plant) return false;
    if (!CheckPlant(plant, grid, NeedSunCode::CardCost, guest)) {
        plant->Dead({.synClient = true});
        return false;
    }
    int cost = NeedSunCode::CardCost;
    if (request.SPcode == PlaceCode::ImitaterCard) {
        // The Imitater copies the plant from its preview; the card's cost is the copied kind's.
        plant->InitForCreate(false, nullptr, false);
        // Resolved now because PlantConfirm would look up the Imitater's own kind after the swap.
        // If the copied kind costs 125, 125 is passed and charged.
        cost = PlantCardCost(plant->GetPlantType()).value_or(0);
    }
    return PlantConfirm(plant, grid, cost, request.SPcode, guest);
}

// Applies a placement the host has already decided, so CheckPlant is not run again, though
// PlantConfirm still refuses a cell whose stack can't take the plant. The card cost passed on is
// not charged on a guest.
bool Placement::ApplyHostSpawn(const PlantSpawn& record) {
    PlantManager* pm = PlantManager::Instance();
    MapManager* maps = MapManager::Instance();
    if (!pm || !maps || record.plantType < 1 || record.plantType > kPlantTypeCount) return false;
    eng::Vec2 pos = record.GridPos;
    if (IsPvP() && !PlacerIsLocalTeam(record.PlacePlayer)) pos.x = -pos.x;
    Grid* grid = maps->GetGridByWorldPos(pos);
    PlantBase* plant = grid ? pm->GetNewPlant(static_cast<PlantType>(record.plantType)) : nullptr;
    if (!plant) return false;
    // Set before PlantConfirm so that an Imitater swap can hand the host's id on.
    plant->OnlineId = record.OnlineId;
    if (record.SPcode == PlaceCode::ImitaterCard) plant->InitForCreate(false, nullptr, false);
    return PlantConfirm(plant, grid, NeedSunCode::CardCost, record.SPcode, record.PlacePlayer);
}

// Swaps a standing plant for a new one of the given kind, without charge and for the same placer.
// Returns null if the cell can't take the new plant, and by then the old one is already gone.
PlantBase* Placement::ReplacePlant(PlantBase* plant, PlantType type) {
    PlantManager* pm = PlantManager::Instance();
    if (!plant || !pm) return nullptr;
    Grid* grid = plant->currGrid();
    PlantBase* fresh = pm->GetNewPlant(type);
    if (!grid || !fresh) return nullptr;
    // Copied by value before the old plant dies, since the name is still needed for PlantConfirm.
    std::string placer = plant->PlacePlayer;
    fresh->PlacePlayer = placer;
    // The rest of the stack closes up before the new plant joins it.
    plant->Dead({.deadRattle = true});
    return PlantConfirm(fresh, grid, NeedSunCode::Free, PlaceCode::Quiet, placer) ? fresh : nullptr;
}

// Like PlantConfirm, this disposes of the zombie when it refuses. It tests neither purse nor side,
// so CheckZombie has to come first where those matter.
bool Placement::ZombieConfirm(ZombieBase* zombie, Grid* grid, ZombieType type, int NeedMoon,
                              const std::string& PlacePlayer) {
    ZombieManager* zm = ZombieManager::Instance();
    if (!zombie) return false;
    if (!grid || !zm || !ZombieKindExists(type)) {
        eng::Log::Debug("zombie placement refused: no cell or no such kind");
        zombie->DirectDead({.synClient = true});
        return false;
    }
    // 1.
    if (NeedMoon == NeedSunCode::CardCost) NeedMoon = ZombieCardCost(type).value_or(0);
    // 2.
    zombie->PlacePlayer = PlacePlayer;
    // 3.
    zm->UpdateZombie(type, zombie, grid->Position, grid->Point.y);
    // 4.
    if (IsPvP()) {
        // The test is the reverse of the one for plants: in PvP a zombie is switched when the
        // local team placed it, a plant when the other team did.
        if (PlacerIsLocalTeam(PlacePlayer)) zombie->RatThis(true);
    } else if (isRatZombie) {
        zombie->RatThis(false);
    }
    // 5. a guest's purses follow the host's records
    if (!Role::IsClient() && NeedMoon > 0)
        if (PlayerManager* purse = PlayerManager::Instance())
            purse->AddSunNum(static_cast<float>(-NeedMoon), false, PlacePlayer);
    return true;
}

// Unlike for plants, the whole check runs before a zombie is fetched, so a refusal leaves nothing
// to give back.
bool Placement::PlaceGuestZombie(const ZombieSpawnApply& request, const std::string& guest) {
    ZombieManager* zm = ZombieManager::Instance();
    MapManager* maps = MapManager::Instance();
    const auto type = static_cast<ZombieType>(request.Type);
    if (!zm || !maps || !ZombieKindExists(type)) return false;
    eng::Vec2 pos = request.GridPos;
    if (IsPvP() && !PlacerIsLocalTeam(guest)) pos.x = -pos.x;
    Grid* grid = maps->GetGridByWorldPos(pos);
    if (!grid || !CheckZombie(type, grid, NeedSunCode::CardCost, guest)) return false;
    ZombieBase* zombie = zm->GetNewZombie(type, false);
    if (!zombie) return false;
    return ZombieConfirm(zombie, grid, type, NeedSunCode::CardCost, guest);
}
