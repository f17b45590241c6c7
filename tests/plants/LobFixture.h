#pragma once
#include <string>

#include "core/GameConf.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "plants/BulletPult.h"
#include "plants/PeaFixture.h"

namespace test {

// Real pults, lobs, cob cannons and zombies on one front yard by day, in battle, with a camera
// (the reticle follows the pointer through it) and a purse.
struct LobFixture : PeaFixture {
    LobFixture() {
        Make<PlayerManager>();
        eng::GameObject* c = cam->gameObject();
        if (!c->GetComponent<eng::Camera>()) c->AddComponent<eng::Camera>();
        c->transform()->SetPosition({0.0f, 0.0f});
        c->transform()->SetZ(-10.0f);
        h.StepFrames(1);
    }

    // A lob of the template fired by hand from `from` at a zombie or a plant.
    BulletPult* Lob(const TemplateRef& tmpl, eng::Vec2 from, ZombieBase* zombie, PlantBase* plant = nullptr,
                    int attack = 54) {
        BulletPult* b = Shot<BulletPult>(tmpl);
        if (b) b->Init(plant, zombie, from, attack, 799, false);
        return b;
    }
    // A plant of the other side (the lobs of the local side hurt it).
    PlantBase* Enemy(PlantType type, Grid* g) {
        PlantBase* p = Place(type, g);
        p->isHypno = true;
        return p;
    }
    // Steps until the body clip plays `seq` (at most `limit` seconds); false when it never did.
    bool UntilClip(PlantBase* p, const std::string& seq, float limit = 12.0f) {
        for (float t = 0.0f; t < limit; t += h.dt()) {
            const eng::ClipPlayer* c = p->clipController.Get();
            if (c && c->sequenceName() == seq) return true;
            h.StepFrames(1);
        }
        return false;
    }
    static bool Flying(const BulletPult* b) { return b && !b->isHit && b->gameObject()->activeInHierarchy(); }
    eng::Vec2 Screen(eng::Vec2 world) { return eng::Camera::Main()->WorldToScreen(world); }
};

}  // namespace test
