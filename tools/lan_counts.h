#pragma once
// What a LAN peer's battle holds, counted alike on the headless host (tools/lanhost) and on the
// soak's guests (tools/lansoak), so the two can be compared line for line.
#include <cstdio>
#include <string>

#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "plants/Sun.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

struct LanCounts {
    int plants = 0;   // standing on a cell, not dying
    int zombies = 0;  // in play, not dead
    int suns = 0;     // pickups still to be taken (not collected, not flying away)
    int sun = 0;      // the shared sun purse
    int moon = 0;     // the shared moon purse

    // Of the current World.
    static LanCounts Now() {
        LanCounts c;
        if (PlantManager* pm = PlantManager::Instance())
            for (const auto& ref : pm->plants)
                if (const PlantBase* p = ref.Get(); p && p->currGrid() && !p->isDead()) ++c.plants;
        if (ZombieManager* zm = ZombieManager::Instance())
            for (const auto& ref : zm->zombies)
                if (const ZombieBase* z = ref.Get(); z && z->State() != ZombieState::Dead) ++c.zombies;
        if (SkyManager* sky = SkyManager::Instance())
            for (const auto& ref : sky->sunList)
                if (const Sun* s = ref.Get(); s && !s->IsClicked()) ++c.suns;
        if (PlayerManager* purse = PlayerManager::Instance()) {
            c.sun = static_cast<int>(purse->GetSunNum(true));
            c.moon = static_cast<int>(purse->GetSunNum(false));
        }
        return c;
    }
    std::string Line() const {
        char text[128];
        std::snprintf(text, sizeof text, "plants %d zombies %d suns %d sun %d moon %d", plants, zombies, suns,
                      sun, moon);
        return text;
    }
    static bool Parse(const std::string& text, LanCounts& out) {
        return std::sscanf(text.c_str(), "plants %d zombies %d suns %d sun %d moon %d", &out.plants,
                           &out.zombies, &out.suns, &out.sun, &out.moon) == 5;
    }
    bool operator==(const LanCounts&) const = default;
};
