#pragma once
#include <string>
#include <vector>

#include "core/GameConf.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "plants/BalloonTarget.h"
#include "plants/PeaFixture.h"

namespace test {

// A zombie on a balloon for the spike shooters: while it floats its body collider is off and the
// first blow only pops the balloon (then it walks on with its body on).
class FloatingZombie : public ZombieBase, public BalloonTarget {
public:
    bool flying = true;
    int pops = 0;
    bool isFlying() const override { return flying; }
    const TemplateRef& Template() const override { return GameConf::Get().BalloonZombie; }
    float AnToSpeed() const override { return 4.7f; }
    float DefSpeed() const override { return 4.7f; }
    float attackValue() const override { return 50.0f; }
    int MaxHP() const override { return 270; }
    void InitZombieHpState() override {}
    void Hurt(int value, eng::Vec2 dir, bool isHard, bool HitSound) override {
        if (!flying) return ZombieBase::Hurt(value, dir, isHard, HitSound);
        flying = false;
        ++pops;
        if (eng::CapsuleCollider2D* body = capsuleCollider2D.Get()) body->SetEnabled(true);
    }
};

// The pea fixture with a purse, the LAN senders and the lobby, and a balloon zombie kind (the
// fixture's FloatingZombie, made for ZombieType::BalloonZombie).
struct StarFixture : PeaFixture {
    StarFixture() {
        Make<PlayerManager, SocketServer, SocketClient, PvPSelector>();
        h.world().templates().Register("BalloonZombie", [](eng::World& w) {
            eng::GameObject* obj = w.CreateObject("BalloonZombie");
            obj->AddComponent<FloatingZombie>();
            w.CreateObject("Animation", obj->transform())->AddComponent<eng::SortingGroup>();
            eng::GameObject* body = w.CreateObject("Body", obj->transform());
            body->SetTag("Zombie");
            body->AddComponent<eng::CapsuleCollider2D>();
            return obj;
        });
        ZombieManager::RegisterKind<FloatingZombie>(h.world(), ZombieType::BalloonZombie);
        h.StepFrames(1);
    }

    // A floating balloon zombie at x in the lane, its body collider off.
    FloatingZombie* Balloon(int lane, float x) {
        auto* z = static_cast<FloatingZombie*>(Zombie(lane, x, ZombieType::BalloonZombie));
        if (z && z->capsuleCollider2D) z->capsuleCollider2D->SetEnabled(false);
        return z;
    }
    // A basic zombie that stands still with a lot of health (a target that keeps its place).
    ZombieBase* Post(int lane, float x, int hp = 100000) {
        ZombieBase* z = Zombie(lane, x);
        if (!z) return nullptr;
        z->hp = hp;
        z->Speed(0.0f);
        return z;
    }
    eng::Collider2D* BodyOf(ZombieBase* z) { return z ? z->capsuleCollider2D.Get() : nullptr; }
    eng::Vec2 At(PlantBase* p) { return p->transform()->position(); }
    // Steps until pred holds or the time runs out; whether it held.
    template <class F>
    bool StepUntil(F pred, float seconds) {
        for (float t = 0.0f; t < seconds; t += h.dt()) {
            if (pred()) return true;
            h.StepFrames(1);
        }
        return pred();
    }
};

}  // namespace test
