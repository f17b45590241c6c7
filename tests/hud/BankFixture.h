#pragma once
#include <map>
#include <string>
#include <vector>

#include "../board/YardFixture.h"
#include "engine/render/Camera.h"
#include "hud/PlantCard.h"
#include "hud/SeedBank.h"
#include "hud/UIPlantCardNC.h"
#include "zombies/ArmDropEF.h"
#include "zombies/CharredZombie.h"
#include "zombies/EquipDropEF.h"
#include "zombies/HeadDropEF.h"
#include "zombies/Zombie.h"
#include "zombies/ZombieAnimEvent.h"
#include "zombies/ZombieOutGround.h"

namespace test {

// A front yard with the bank and the managers its cards reach, and a small card table standing in
// for the choosers: card 1 is the pea shooter. The local player is "me" with plenty of sun.
struct BankFixture : YardFixture {
    ZombieManager*& zombies = zm;  // the zombie registry, as the card tests call it
    SeedBank* bank = nullptr;
    FrontYard* yard = nullptr;
    std::vector<UIPlantCardNC*> table;

    BankFixture() {
        Make<GameManager, LV, PlantManager, ZombieManager, PlayerManager, PvPSelector, SocketServer>();
        // the bar rides with the view's camera
        cam->gameObject()->AddComponent<eng::Camera>();
        cam->transform()->SetZ(-10.0f);
        PlantManager::RegisterClasses(h.world());
        ZombieManager::RegisterClass(h.world());
        RegisterZombieBodies();
        PlantCard::RegisterClass(h.world());
        bank = h.Make<SeedBank>("SeedBank");
        yard = Build();
        Card(PlantType::PeaShooter, 100, 7.5f);
        Card(PlantType::SunFlower, 50, 7.5f);
        Card(PlantType::WallNut, 50, 30.0f);
        Card(PlantType::Repeater, 200, 7.6f);
        Card(PlantType::Imitater, 0, 30.0f);
        Card(PlantType::Mint, 0, 30.0f);
        bank->plantCardOf = [this](PlantType t) -> UIPlantCardNC* {
            for (UIPlantCardNC* c : table)
                if (c->CardPlantType == t) return c;
            return nullptr;
        };
        bank->plantCardNumber = [this](int n) -> UIPlantCardNC* {
            return n >= 1 && n <= static_cast<int>(table.size()) ? table[static_cast<size_t>(n - 1)]
                                                                 : nullptr;
        };
        h.StepFrames(1);
        UserSave me;
        me.playerName = "me";
        gm->LocalPlayerSave = me;
        purse->SetSunNum(5000, true, "me");
    }

    UIPlantCardNC* Card(PlantType kind, int cost, float cd) {
        auto* c = h.Make<UIPlantCardNC>(std::string("Card") + PlantTypeName(kind));
        c->CardPlantType = kind;
        c->NeedNum = cost;
        c->CDTime = cd;
        c->OwnerSprite = eng::Sprite{"art/hud/bank/EmptySlot.svg", {0.86f, 0.86f}, {0.5f, 0.5f}};
        table.push_back(c);
        return c;
    }
    UIPlantCardNC* CardOf(PlantType kind) { return bank->plantCardOf(kind); }

    // n slots, shown on screen, filled with these kinds in order.
    void Row(int n, std::vector<PlantType> kinds = {}) {
        bank->CardNum = n;
        bank->SpawnCardSlot();
        bank->StartMove(SeedBankType::SunBank);
        for (PlantType k : kinds) bank->ChooseCard(CardOf(k));
        h.StepSeconds(0.5f);
    }
    PlantCard* Slot(int i) { return bank->Slot(i); }
    // The level-start banner has ended: the fight begins.
    void Fight() {
        lvm->LVStartEFOver();
        h.StepFrames(1);
    }
    Grid* Cell(int c, int r) { return yard->gridList[static_cast<size_t>(r * 9 + c)]; }
    float Sun() { return purse->GetSunNum(true, "me"); }

    eng::Vec2 Screen(eng::Vec2 world) { return eng::Camera::Main()->WorldToScreen(world); }
    eng::Vec2 At(const PlantCard* card) { return Screen(card->gameObject()->transform()->position()); }
    // A press and release over a world point, with a frame in between.
    void Press(eng::Vec2 world, int button = 1) {
        h.PointerMove(Screen(world));
        h.PointerDown(Screen(world), button);
        h.StepFrames(1);
        h.PointerUp(Screen(world), button);
        h.StepFrames(1);
    }
    void Hover(eng::Vec2 world) {
        h.PointerMove(Screen(world));
        h.StepFrames(1);
    }
    void Pick(const PlantCard* card) { Press(card->gameObject()->transform()->position()); }
};

}  // namespace test
