#pragma once
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/base/Object.h"
#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class World;
}

// A pooled one-shot effect (template "EFObj"): a doom cloud, a fire or a water splash that plays
// its clip once and goes back to the pool when the clip reaches its last frame.
class EFObj : public eng::Behaviour {
public:
    eng::Ref<eng::Renderer> REnderer;
    eng::Ref<eng::ClipPlayer> clipController;
    // The three effect clips (names under assets/clips/), configured on the template.
    std::string DoomCloud = "DoomCloud";
    std::string Fire = "Fire";
    std::string Spalsh = "Spalsh";

    // Places and starts the effect. Type 1 doom cloud, 2 fire, 3 splash (tinted with the splash
    // colour of the yard under it; on no yard the given colour stays); others replay the clip set.
    void CreateInit(float x, float y, int Type, eng::Color color, int sort);
    // The clip's frame handler: the last frame hands the effect back to the pool.
    void FrameChangeEvent(eng::ClipPlayer& clip);
    // Lets template files name EFObj and set its clip names.
    static void RegisterClass(eng::World& world);

    void LateUpdate() override;

private:
    void Park();
    eng::Signal<eng::ClipPlayer&>::Id frameListener_ = 0;
    bool live_ = false;
    bool parkDue_ = false;
};
