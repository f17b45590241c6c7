#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/LevelDefence.h"

namespace {

// A plan row's card list is taken as it stands, except that a kind the profile does not have by
// then is passed over without a word: a row naming one plays with a card fewer than its finder
// meant. Every row of the last chapter names only kinds owned then, and no more than the slots.
TEST(ChapterDefenceTest, PlanRowsTakeOnlyCardsTheProfileHasByThen) {
    for (int n = 36; n <= 51; ++n)
        for (bool hard : {false, true}) {
            const int id = 10000 + n;
            const std::string name = "1-" + std::to_string(n) + (hard ? " hard" : " easy");
            const DefencePlan plan = BasicDefence::PlanFor(id, hard);
            const std::vector<PlantType> owned = BasicDefence::Owned(id, hard);
            EXPECT_LE(static_cast<int>(plan.cards.size()), BasicDefence::Slots(id, hard)) << name;
            for (PlantType kind : plan.cards)
                EXPECT_NE(std::find(owned.begin(), owned.end(), kind), owned.end())
                    << name << ": " << PlantTypeName(kind) << " is not had by then";
        }
}

}  // namespace
