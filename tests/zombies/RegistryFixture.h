#pragma once
#include <string>
#include <vector>

#include "board/Allcoin.h"
#include "core/GameConf.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "plants/PlantBase.h"
#include "support/WorldFixture.h"
#include "zombies/ZombieBase.h"

namespace test {

// A plain zombie kind for the registry's tests: every zombie template of the factory builds it
// (the paper zombie's builds a second class) with a body collider and a drawn body; its sub-kind
// field and the clicks it got are kept for the tests to read.
class RegistryZombie : public ZombieBase {
public:
    int Type = -1;
    std::vector<std::string> clicks;
    std::string tmpl = "Zombie";
    bool dieAtOnce = false;  // like the kinds that leave the live list in the blow that kills them
    const TemplateRef& Template() const override { return *GameConf::Get().Find(tmpl); }
    void Hurt(int attackValue, eng::Vec2 dirction, bool isHard, bool HitSound) override {
        ZombieBase::Hurt(attackValue, dirction, isHard, HitSound);
        if (dieAtOnce && hp <= 0) DirectDead({.synClient = true});
    }
    float AnToSpeed() const override { return 4.7f; }
    float DefSpeed() const override { return 4.7f; }
    float attackValue() const override { return 50.0f; }
    int MaxHP() const override { return 270; }
    void InitZombieHpState() override {}
    void ClickEvent(const std::string& player) override { clicks.push_back(player); }
};
class OtherRegistryZombie : public RegistryZombie {};

// A plant standing for any kind.
class KindPlant : public PlantBase {
public:
    PlantType kind = PlantType::PeaShooter;
    PlantType plantType() const override { return kind; }
};

struct RegistryFixture : WorldFixture {
    PlayerManager*& pm = purse;  // the purse, as the registry tests call it

    RegistryFixture() {
        Make<SkyManager, GobalLight, GameManager, SocketServer, PlayerManager, LV, LVManager, MapManager,
             CameraControl>();
        FrontYard::RegisterClass(h.world());
        Allcoin::RegisterClass(h.world());
        ZombieManager::RegisterClass(h.world());
        ZombieManager::RegisterNetHandlers(h.world());
        for (const char* name : {"Zombie", "PaperZombie", "GlissorZombie", "DiggerZombie", "BalloonZombie",
                                 "Gargantuar", "BungiZombie", "SwampZombie", "ImpZombie"})
            h.world().templates().Register(name, [name](eng::World& w) {
                eng::GameObject* obj = w.CreateObject(name);
                RegistryZombie* z = std::string(name) == "PaperZombie"
                                        ? obj->AddComponent<OtherRegistryZombie>()
                                        : obj->AddComponent<RegistryZombie>();
                z->tmpl = name;
                eng::GameObject* anim = w.CreateObject("Animation", obj->transform());
                anim->AddComponent<eng::SortingGroup>();
                eng::GameObject* body = w.CreateObject("Body", obj->transform());
                body->SetTag("Zombie");
                body->AddComponent<eng::CapsuleCollider2D>();
                return obj;
            });
        Make<ZombieManager>();
        h.StepFrames(1);
    }
    // Kinds made by the test class, each writing its own number as the sub-kind.
    void RegisterKinds(std::initializer_list<ZombieType> kinds) {
        for (ZombieType k : kinds)
            ZombieManager::RegisterKind<RegistryZombie>(
                h.world(), k, [k](RegistryZombie& z, Grid*) { z.Type = static_cast<int>(k); });
    }
    FrontYard* Yard(int n = 1) { return FrontYards(n); }
    // A registered zombie standing on the cell (offline: nothing is sent).
    RegistryZombie* Place(Grid* g, ZombieType kind = ZombieType::NormalZombie, float dx = 0.0f) {
        ZombieBase* z = zm->GetNewZombie(kind);
        if (!z) return nullptr;
        zm->UpdateZombie(kind, z, g->Position + eng::Vec2{dx, 0.0f}, g->Point.y);
        return static_cast<RegistryZombie*>(z);
    }
    PlantBase* Plant(Grid* g, PlantType type) {
        auto* p = h.Make<KindPlant>("Plant");
        p->kind = type;
        p->currGrid(g);
        g->CurrPlantBase(p);
        return p;
    }
};

}  // namespace test
