#pragma once
#include <gtest/gtest.h>

#include "board/YardFixture.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"

namespace test {

// Carriers and the protect plant as plain kinds, so the stack can be built before their own
// classes exist: registered under their kinds' template names, they stand in for the real ones.
template <PlantType K>
struct StandIn : PlantBase {
    PlantType plantType() const override { return K; }
};

// A front yard by day with the plant registry; plants are made from the game's templates.
struct PlantFixture : YardFixture {
    PlantManager*& pm = plants;  // the plant registry, as the plant tests call it
    FrontYard* yard = nullptr;

    PlantFixture() {
        Make<PlantManager>();
        PlantManager::RegisterClasses(h.world());
        StandInFor<PlantType::Pot>();
        StandInFor<PlantType::Lilypad>();
        StandInFor<PlantType::Pumpkin>();
        yard = Build();
        Day();
    }

    template <PlantType K>
    void StandInFor() {
        const std::string name = PlantTypeName(K);
        h.world().templates().Register(name, [name](eng::World& w) {
            eng::GameObject* root = w.CreateObject(name);
            for (const char* part : {"Shadow", "icetrap"})
                w.CreateObject(part, root->transform())->AddComponent<eng::SpriteRenderer>();
            w.CreateObject("Animation", root->transform())->AddComponent<eng::ClipPlayer>()->SetClip(name);
            w.CreateObject("ZZZ", root->transform())->SetActive(false);
            root->AddComponent<StandIn<K>>();
            return root;
        });
    }

    void Day() { sky->time = 600; }
    void Night() { sky->time = 0; }

    Grid* Cell(int c, int r) const { return yard->gridList[static_cast<size_t>(r * 9 + c)]; }

    // A plant placed as the cell's main plant, registered as the seed bank would.
    PlantBase* Place(PlantType type, Grid* g, int orderNum = 14) {
        PlantBase* p = pm->GetNewPlant(type);
        EXPECT_TRUE(p) << PlantTypeName(type);
        if (!p) return nullptr;
        p->InitForPlace(g, orderNum, false);
        g->currPlantBase = p;
        pm->AddPlant(p);
        return p;
    }
    // A plant standing on the carrier that is its cell's main plant.
    PlantBase* OnCarrier(PlantType type, PlantBase* carrier) {
        PlantBase* p = pm->GetNewPlant(type);
        p->InitForPlace(carrier->currGrid(), 14, false);
        p->transform()->SetParent(carrier->transform());
        carrier->CarryPlant = p;
        pm->AddPlant(p);
        return p;
    }
    // A pumpkin around the main plant (or hanging on the carrier).
    PlantBase* Around(PlantBase* main) {
        PlantBase* p = pm->GetNewPlant(PlantType::Pumpkin);
        p->InitForPlace(main->currGrid(), 15, false);
        p->transform()->SetParent(main->transform());
        main->ProtectPlant = p;
        pm->AddPlant(p);
        return p;
    }

    // This World hosts a LAN battle (offline unless called).
    void Host() {
        Make<GameManager, SocketServer>();
        WorldFixture::Host();
    }
    // This World is a guest.
    void Guest() {
        Make<GameManager>();
        gm->isOnline = true;
    }
};

}  // namespace test
