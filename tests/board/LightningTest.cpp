/*
 * Checks what a lightning strike on a cell damages and what turns it aside. The fixture takes the
 * sky's own bolt, aims it with LightGrid and lets time run until the hit has landed. Tests then
 * compare hit points with the 5000 that every target starts with. The last test cuts a strike
 * short with a battle reset, so it drives the bolt by hand instead of through Strike.
 */
#include <gtest/gtest.h>

#include "board/Lightning.h"
#include "plants/Clematis.h"
#include "zombies/RegistryFixture.h"

using test::RegistryZombie;

namespace {

struct StrikeFixture : test::RegistryFixture {
    Lightning* bolt = nullptr;
    explicit StrikeFixture(int yards = 1) {
        RegisterKinds({ZombieType::NormalZombie});
        Yard(yards);
        bolt = sky->lightning.Get();
    }
    // The bolt must be active before it is aimed. The 0.8 s cover the whole strike, so callers can
    // read the damage as soon as this returns.
    void Strike(Grid* g, PlantBase* rod = nullptr) {
        bolt->gameObject()->SetActive(true);
        bolt->LightGrid(g, rod);
        h.StepSeconds(0.8f);
    }
    PlantBase* Tough(Grid* g, PlantType kind = PlantType::PeaShooter) {
        PlantBase* p = Plant(g, kind);
        // High enough that a target survives the hit and the exact loss can be read from what is
        // left.
        p->hp = 5000.0f;
        return p;
    }
    RegistryZombie* Tough(Grid* g, float dx, bool hypno = false) {
        RegistryZombie* z = Place(g, ZombieType::NormalZombie, dx);
        z->hp = 5000;
        if (hypno) z->Hypno(false);
        return z;
    }
};

}  // namespace

TEST(Lightning, HurtsTheSquareAndZombiesNearerThanTwoPointSix) {
    StrikeFixture f(2);
    Grid* centre = f.Cell(4, 2);
    // Two opposite corners and the middle of the 3 x 3 square around (4,2); the plant at (6,2) is
    // two columns off and must stay whole.
    PlantBase* inside[] = {f.Tough(f.Cell(3, 1)), f.Tough(centre), f.Tough(f.Cell(5, 3))};
    PlantBase* outside = f.Tough(f.Cell(6, 2));
    RegistryZombie* near = f.Tough(centre, 2.5f);
    // Exactly at the limit and therefore spared, while 2.5 on the other side is hit: the reach is
    // a strict "less than" on the distance.
    RegistryZombie* far = f.Tough(centre, -2.6f);
    RegistryZombie* otherYard = f.Tough(f.Cell(4, 2, 1), 0.0f);
    RegistryZombie* hypno = f.Tough(centre, 1.0f, true);

    f.Strike(centre);
    for (PlantBase* p : inside) EXPECT_EQ(p->hp, 5000.0f - Lightning::kPlantDamage);
    EXPECT_EQ(outside->hp, 5000.0f);
    EXPECT_EQ(near->hp, 5000 - Lightning::kZombieDamage);
    EXPECT_EQ(hypno->hp, 5000 - Lightning::kZombieDamage);
    EXPECT_EQ(far->hp, 5000);
    EXPECT_EQ(otherYard->hp, 5000);
    EXPECT_FALSE(f.bolt->gameObject()->activeSelf()) << "switched off after the strike";
}

TEST(Lightning, ARodPlantTakesTheStrike) {
    struct Case {
        const char* name;
        bool guest;
        bool namedRod;  // the host's roll named the clematis
        bool carried;   // the clematis stands on a lily pad
        bool damaged;
    };
    const Case cases[] = {
        {"HostNamedRod", false, true, false, false},
        {"HostUnnamedRodIsHurt", false, false, false, true},  // the roll already chose
        {"GuestRodOnPad", true, false, true, false},
        {"GuestOwnRod", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StrikeFixture f;
        Grid* g = f.Cell(2, 2);
        auto* rod = f.h.Make<Clematis>("Clematis");
        rod->hp = 5000.0f;
        PlantBase* standing = rod;
        // On a pad the rod is not the cell's own plant and can be found only through CarryPlant.
        if (c.carried) {
            standing = f.Tough(g, PlantType::Lilypad);
            standing->CarryPlant = rod;
        } else {
            rod->currGrid(g);
            g->CurrPlantBase(rod);
        }
        PlantBase* neighbour = f.Tough(f.Cell(3, 2));
        if (c.guest) f.Guest();
        f.Strike(g, c.namedRod ? rod : nullptr);
        EXPECT_EQ(neighbour->hp < 5000.0f, c.damaged);
        EXPECT_EQ(standing->hp < 5000.0f, c.damaged);
        // The rod gains energy only when the caller named it; a guest's rod averts the damage but
        // gains none.
        EXPECT_EQ(rod->EnergyNum, c.namedRod ? 1 : 0);
    }
}

TEST(Lightning, AnEmptyCellOnlyClaps) {
    StrikeFixture f;
    RegistryZombie* z = f.Tough(f.Cell(8, 0), 0.0f);
    f.Strike(f.Cell(0, 4));
    EXPECT_EQ(z->hp, 5000);
    EXPECT_EQ(f.bolt->StruckGrid(), nullptr);
}

TEST(Lightning, ABattleResetMidStrikeTouchesNothing) {
    StrikeFixture f;
    Grid* old = f.Cell(4, 2);
    f.Tough(old);
    f.bolt->gameObject()->SetActive(true);
    f.bolt->LightGrid(old, nullptr);
    // Long enough for the strike to be under way, short enough that its damage is still to come.
    f.h.StepSeconds(0.1f);
    f.maps->ResetScence();
    f.h.StepFrames(2);  // the old yard and its cells are gone
    EXPECT_EQ(f.bolt->StruckGrid(), nullptr) << "the retired cell reads empty";
    // The next battle's yard stands where the old one did; the old strike must not land on it.
    f.Yard();
    PlantBase* fresh = f.Tough(f.Cell(4, 2));
    RegistryZombie* z = f.Tough(f.Cell(4, 2), 0.0f);
    f.h.StepSeconds(0.8f);
    EXPECT_EQ(fresh->hp, 5000.0f);
    EXPECT_EQ(z->hp, 5000);
    EXPECT_FALSE(f.bolt->gameObject()->activeSelf()) << "the strike still ends";
}
