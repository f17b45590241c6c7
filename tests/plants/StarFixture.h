#pragma once
#include <string>
#include <vector>

#include "core/GameConf.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "plants/PeaFixture.h"
#include "zombies/BalloonZombie.h"

namespace test {

// The pea fixture with a purse, the LAN senders and the lobby; balloon zombies of the real kind.
struct StarFixture : PeaFixture {
    StarFixture() {
        Make<PlayerManager, SocketServer, SocketClient, PvPSelector>();
        h.StepFrames(1);
    }

    // A floating balloon zombie at x in the lane (its body collider is off while it floats).
    BalloonZombie* Balloon(int lane, float x) {
        return dynamic_cast<BalloonZombie*>(Zombie(lane, x, ZombieType::BalloonZombie));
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
