#pragma once
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// The player-versus-player lobby: the fields the level definition reads.
class PvPSelector : public eng::Behaviour {
    ENG_SINGLETON(PvPSelector)
public:
    // The lobby's start-minute and start-sun fields, as typed.
    std::string StartTime;
    std::string StartSunNum;
    // The seed-bank kind of the local player's side.
    SeedBankType seedBankType = SeedBankType::SunBank;

    SeedBankType GetSeedBankType() const { return seedBankType; }

    // Names of the players on the other team than the local player.
    std::vector<std::string> otherTeam;
    bool IsSameTeam(const std::string& name) const {
        for (const auto& n : otherTeam)
            if (n == name) return false;
        return true;
    }
    // The host's player name.
    std::string hostName;

protected:
};
