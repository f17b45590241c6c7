#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// The player's economy. For now: the local profile's coins, loaded from and saved into the
// profile. (The purses of sun and moon join it with the battle's economy.)
class PlayerManager : public eng::Behaviour {
    ENG_SINGLETON(PlayerManager)
public:
    static constexpr int kMaxMoney = 9999999;

    // The local profile's coins, 0..9999999. Written through Money(v).
    int money = 0;

    int Money() const { return money; }
    // Clamps to 0..9999999 and stores.
    void Money(int value);

protected:
};
