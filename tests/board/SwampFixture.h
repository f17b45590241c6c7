#pragma once
#include "board/BackSwamp.h"
#include "board/PvpYard.h"
#include "board/SwampFront.h"
#include "board/Swampx.h"
#include "core/GameConf.h"
#include "plants/Sun.h"
#include "support/WorldFixture.h"
#include "zombies/ZombieBase.h"

namespace test {

// A zombie with no body of its own, for the yards' kill and spawn hooks.
struct BareZombie : ZombieBase {
    const TemplateRef& Template() const override { return GameConf::Get().Zombie; }
    float AnToSpeed() const override { return 1.0f; }
    float DefSpeed() const override { return 0.0f; }
    float attackValue() const override { return 0.0f; }
    int MaxHP() const override { return 100; }
    void InitZombieHpState() override {}
};

// The clock, the light, the battle state, the yard registry, the zombie registry and the lobby,
// with the swamp and player-versus-player yard classes; yards are built by template name.
struct SwampFixture : WorldFixture {
    SwampFixture() {
        Make<GameManager, SkyManager, GobalLight, LVManager, MapManager, CameraControl, ZombieManager,
             PvPSelector, SocketServer>();
        Sun::RegisterClass(h.world());
        BackSwamp::RegisterClass(h.world());
        SwampFront::RegisterClass(h.world());
        PvpYard::RegisterClass(h.world());
        h.StepFrames(1);  // first frame: the clock's cycle switches on
    }
    template <class T = MapBase>
    T* Build(const char* name) {
        maps->CreateMap({TemplateRef(name)});
        return dynamic_cast<T*>(maps->GetMap(0));
    }
    void Fight() { lvm->currLVState = LVState::Fighting; }
    int SkySuns() {
        eng::PruneDead(sky->sunList);
        return static_cast<int>(sky->sunList.size());
    }
    BareZombie* ZombieOn(MapBase* map) {
        auto* z = h.Make<BareZombie>("Zombie");
        z->currMap = map;
        return z;
    }
    int ShownMarkers(const BackSwamp* yard) const {
        int n = 0;
        for (auto& m : yard->StoneSuns) n += m->gameObject()->activeSelf();
        return n;
    }
};

}  // namespace test
