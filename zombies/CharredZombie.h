#pragma once
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/base/Vec2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class World;
}

// The burnt corpse a blast leaves on land: plays its family's burn-out clip once, crumbling to
// ash, and goes back to the pool on the clip's last frame. Pooled under GameConf.CharredZombie.
class CharredZombie : public eng::Behaviour {
public:
    // Corpse kinds: the family whose shape burns. Any other value is the basic zombie's.
    enum Kind : int {
        kNormal = 1,
        kCatapult = 2,
        kDigger = 3,
        kGargantuar = 4,
        kImp = 5,
        kGlissor = 6,
        kSwampGargantuar = 7
    };

    // The burn-out clips of the families (names under assets/clips/). A family whose clip is
    // not drawn yet is left empty in the template and burns with the basic zombie's.
    std::string Normal = "CharredZombie";
    std::string Catpult;
    std::string Digger;
    std::string Gargantuar;
    std::string Imp;
    std::string Glissor;
    eng::Sprite Swampgar;  // drawn over the giant's clip for the swamp giant

    // The clip player of the corpse, found on first use.
    eng::ClipPlayer* ClipController();

    // type: corpse kind; pos: the zombie's position; offset: the kind's offset for a zombie
    // facing left (mirrored for one facing right); sort: the zombie's draw order.
    void InitCharred(int type, eng::Vec2 pos, eng::Vec2 offset, int sort, bool isLeft);
    // The clip's frame hook: the last frame hands the corpse back to the pool.
    void FrameChangeEvent(eng::ClipPlayer& clip);
    // The clip this kind plays.
    const std::string& ClipFor(int type) const;

    void LateUpdate() override;
    static void RegisterClass(eng::World& world);

private:
    eng::Ref<eng::ClipPlayer> clip_;
    eng::Signal<eng::ClipPlayer&>::Id frameListener_ = 0;
    bool live_ = false;
    bool parkDue_ = false;
};
