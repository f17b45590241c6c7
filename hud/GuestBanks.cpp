/*
 * Keeps the host's copy of each guest's card slots and decides from it whether a slot may place
 * now. Choices fill the slots, the fight's start sets the first cool-downs, and each placement
 * then goes through Ready, the placement rules and Placed in that order. Ready changes nothing
 * itself, so a slot starts cooling only when Placed is called. All of them share banks_, where
 * readyAt is a deadline on the host's clock, not a remaining time.
 */
#include "hud/GuestBanks.h"

#include "hud/SeedBank.h"
#include "hud/UIPlantCardNC.h"
#include "net/NetRecords.h"

namespace {

bool NoCD() {
    SeedBank* bank = SeedBank::Instance();
    return bank && bank->isNoCD;
}

bool Empty(const GuestBanks::Slot& s) { return s.plant == PlantType::Nope && s.zombie == ZombieType::Nope; }

}  // namespace

// The plant's card wins and the zombie's is looked up only without one; 0 when no card is found,
// which means no cool-down.
float GuestBanks::CDTimeOf(PlantType plant, ZombieType zombie) {
    SeedBank* bank = SeedBank::Instance();
    if (!bank) return 0.0f;
    UIPlantCardNC* card = nullptr;
    if (plant != PlantType::Nope && bank->plantCardOf) card = bank->plantCardOf(plant);
    if (!card && zombie != ZombieType::Nope && bank->zombieCardOf) card = bank->zombieCardOf(zombie);
    return card ? card->CDTime : 0.0f;
}

void GuestBanks::OnSelect(const std::string& guest, const ::SelectCard& record) {
    if (guest.empty()) return;
    if (Selected) Selected(guest, record);
    // Only here is a bank created, so a guest with no card record yet is refused by Ready.
    Bank& bank = banks_[guest];
    const auto plant = static_cast<PlantType>(record.plantType);
    const auto zombie = static_cast<ZombieType>(record.zombieType);
    if (record.isBack) {
        if (record.cardId < 0 || record.cardId >= static_cast<int>(bank.slots.size())) return;
        Slot& s = bank.slots[static_cast<size_t>(record.cardId)];
        // Emptied only if the kinds match, and in place: erasing would shift the later slots away
        // from the CardId the guest uses for them.
        if (s.plant == plant && s.zombie == zombie) s = Slot{};
        return;
    }
    if (plant == PlantType::Nope && zombie == ZombieType::Nope) return;
    for (Slot& s : bank.slots)
        if (Empty(s)) {
            s = Slot{plant, zombie, 0.0};
            return;
        }
    // A choice beyond a full bank is dropped.
    if (static_cast<int>(bank.slots.size()) < SeedBank::kMaxSlots)
        bank.slots.push_back(Slot{plant, zombie, 0.0});
}

void GuestBanks::FightStarted(double now) {
    for (auto& [name, bank] : banks_) {
        bank.cdClears = 0;
        for (Slot& s : bank.slots) {
            const float cd = CDTimeOf(s.plant, s.zombie);
            // Cards of 7.5 seconds or less start ready; a 30 second card at now 10 is ready at
            // about 33.1.
            s.readyAt = NoCD() || cd <= 7.5f ? 0.0 : now + cd / kFastest;
        }
    }
}

const std::vector<GuestBanks::Slot>* GuestBanks::BankOf(const std::string& guest) const {
    auto it = banks_.find(guest);
    return it == banks_.end() ? nullptr : &it->second.slots;
}

bool GuestBanks::Ready(const std::string& guest, int CardId, PlantType plant, int SPcode, ZombieType zombie,
                       double now) const {
    const std::vector<Slot>* slots = BankOf(guest);
    if (!slots || CardId < 0 || CardId >= static_cast<int>(slots->size())) return false;
    const Slot& s = (*slots)[static_cast<size_t>(CardId)];
    // With readyAt 33.1 a request passes from 32.85 on.
    if (!NoCD() && s.readyAt > now + kSlack) return false;
    if (zombie != ZombieType::Nope) return s.zombie == zombie;
    if (plant == PlantType::Nope) return false;
    if (SPcode != 2) return s.plant == plant;
    // An Imitater card places what the slot to its left holds, or the first chooser card's kind.
    if (s.plant != PlantType::Imitater) return false;
    // Slot 0, or a left neighbour holding no plant, falls back to the chooser card.
    PlantType copied = CardId > 0 ? (*slots)[static_cast<size_t>(CardId - 1)].plant : PlantType::Nope;
    if (copied == PlantType::Nope) {
        SeedBank* bank = SeedBank::Instance();
        UIPlantCardNC* first = bank && bank->plantCardNumber ? bank->plantCardNumber(1) : nullptr;
        copied = first ? first->CardPlantType : PlantType::Nope;
    }
    return copied == plant;
}

void GuestBanks::Placed(const std::string& guest, int CardId, PlantType placed, ZombieType zombie,
                        double now) {
    auto it = banks_.find(guest);
    if (it == banks_.end() || CardId < 0 || CardId >= static_cast<int>(it->second.slots.size())) return;
    Slot& s = it->second.slots[static_cast<size_t>(CardId)];
    const float cd = CDTimeOf(placed, zombie);
    // Short cards cool here too, unlike at the fight's start: 7.5 seconds become about 5.8.
    s.readyAt = NoCD() ? 0.0 : now + cd / kFastest;
    if (placed == PlantType::Mint) ++it->second.cdClears;
    if (CoolDown) CoolDown(guest, CardId, false);
}

bool GuestBanks::ClearCD(const std::string& guest, int CardId) {
    auto it = banks_.find(guest);
    if (it == banks_.end() || it->second.cdClears <= 0) return false;
    if (CardId < 0 || CardId >= static_cast<int>(it->second.slots.size())) return false;
    // Spent only after the index check, so a bad CardId costs no clear.
    --it->second.cdClears;
    it->second.slots[static_cast<size_t>(CardId)].readyAt = 0.0;
    if (CoolDown) CoolDown(guest, CardId, true);
    return true;
}
