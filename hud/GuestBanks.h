#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldService.h"

struct SelectCard;

// On the host: each guest's seed bank as the host can know it, mirrored from that guest's own
// card choices and from the placements the host made for it. A guest's placement request is
// only honoured when the slot it names holds the kind asked for and is off cool-down; the purse
// is checked by the placement rules. Guests are named by their connection's roster entry.
//
// Cool-downs are counted from the host's clock with the shortest time a guest can have (the
// faster cool-down option), since the host cannot see that guest's options.
class GuestBanks : public eng::WorldService {
public:
    static GuestBanks& Of(eng::World& world) { return world.Service<GuestBanks>(); }

    struct Slot {
        PlantType plant = PlantType::Nope;
        ZombieType zombie = ZombieType::Nope;
        double readyAt = 0.0;  // host game time from which the slot may place again
    };

    // A guest's card-choice record (a choice fills its first free slot, a send-back empties cardId).
    void OnSelect(const std::string& guest, const ::SelectCard& record);
    // The fight starts: cards with long cool-downs start cooling, as they do in the guest's bank.
    void FightStarted(double now);
    // May guest's slot CardId place this plant (SPcode 2: from an Imitater card) or zombie now?
    bool Ready(const std::string& guest, int CardId, PlantType plant, int SPcode, ZombieType zombie,
               double now) const;
    // The host placed `placed` for that slot: it cools from now like that kind's card (an
    // Imitater slot like the card it copies); a placed mint earns one cool-down clear.
    void Placed(const std::string& guest, int CardId, PlantType placed, ZombieType zombie, double now);
    // The guest's own cool-down clear (its mint): honoured once for each mint it placed;
    // whether it was.
    bool ClearCD(const std::string& guest, int CardId);
    // Forgets every bank (a new battle).
    void Clear() { banks_.clear(); }
    const std::vector<Slot>* BankOf(const std::string& guest) const;

    // Who follows the banks on the host (its battle roster), told what the other players are
    // told: a guest's card choice or send-back, and a slot's cool-down started (false, the host
    // placed for it) or cleared (true, the guest's mint).
    std::function<void(const std::string& guest, const ::SelectCard& record)> Selected;
    std::function<void(const std::string& guest, int CardId, bool ok)> CoolDown;

    // A card's cool-down and the faster option's factor.
    static float CDTimeOf(PlantType plant, ZombieType zombie);
    static constexpr float kFastest = 1.3f;
    // Slack for the guest's clock running a little ahead of the host's.
    static constexpr double kSlack = 0.25;

private:
    struct Bank {
        std::vector<Slot> slots;
        int cdClears = 0;
    };
    std::map<std::string, Bank> banks_;
};
