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
    // The lobby's two teams, in lobby order.
    std::vector<std::string> RedTeamNames;
    std::vector<std::string> BlueTeamNames;
    // Both names on the red list, or both on the blue list.
    bool IsSameTeam(const std::string& a, const std::string& b) const {
        auto on = [](const std::vector<std::string>& list, const std::string& n) {
            for (const auto& m : list)
                if (m == n) return true;
            return false;
        };
        return (on(RedTeamNames, a) && on(RedTeamNames, b)) || (on(BlueTeamNames, a) && on(BlueTeamNames, b));
    }
    // Cards of each team, shared among its members at a battle start.
    int CardNum = 8;
    // The host's player name.
    std::string hostName;

protected:
};
