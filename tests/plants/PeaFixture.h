#pragma once
#include <vector>

#include "core/GameConf.h"
#include "core/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "plants/BulletBase.h"
#include "plants/FirePea.h"
#include "plants/KindsFixture.h"
#include "plants/Pea.h"
#include "plants/SnowPea.h"
#include "zombies/ZombieBase.h"

namespace test {

// The kinds fixture with the zombie registry and a battle under way: real shooters, real peas
// and real basic zombies on one front yard by day.
struct PeaFixture : KindsFixture {
    PeaFixture() {
        Make<CameraControl, ZombieManager>();
        h.StepFrames(1);
        lvm->currLVState = LVState::Fighting;
    }

    // A basic zombie standing at x in the lane (it walks left once the frames run).
    ZombieBase* Zombie(int lane, float x, ZombieType kind = ZombieType::NormalZombie) {
        ZombieBase* z = zm->GetNewZombie(kind);
        if (!z) return nullptr;
        zm->UpdateZombie(kind, z, {x, Cell(0, lane)->Position.y}, lane);
        return z;
    }
    // A projectile of the template fired by hand.
    template <class B>
    B* Shot(const TemplateRef& tmpl) {
        eng::GameObject* obj = PoolManager::Instance().GetObj(tmpl);
        return obj ? obj->GetComponent<B>() : nullptr;
    }
    Pea* FirePeaAt(eng::Vec2 pos, int lane, eng::Vec2 dir = {1, 0}, int attack = 20, bool hyp = false) {
        Pea* p = Shot<Pea>(GameConf::Get().Pea);
        if (p) p->Init(attack, pos, lane, dir, lane * 200 + 199, hyp);
        return p;
    }
    // The live (active, not parked) projectiles of a kind in the World.
    template <class B>
    std::vector<B*> Live() {
        std::vector<B*> out;
        for (eng::GameObject* root : h.world().roots())
            for (B* b : root->GetComponentsInChildren<B>())
                if (!b->isHit) out.push_back(b);
        return out;
    }
    // Height of a lane's pea: where a shooter standing in the lane fires from.
    float LaneY(int lane) { return Cell(0, lane)->Position.y + 0.2f; }
};

}  // namespace test
