#pragma once
#include "engine/base/Object.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class World;
}
struct Grid;

// The snow cover of one cell, level 0..6. It grows with the weather's snow level on a cold cell,
// melts on a warm one (HotNum above 1), chills the plant standing in it and at last hurts it.
// The patch shows from level 1, the deep drift in front from level 4; both fade in and out.
class Snow : public eng::Behaviour {
public:
    static constexpr int kMaxLvl = 6;
    static constexpr int kFirstRise = 60;    // snow-level units before the first rise
    static constexpr int kNextRise = 140;    // and before each later one
    static constexpr int kMeltAt = 140;      // melt units per level lost
    static constexpr int kDriftFrom = 4;     // the drift shows from this level
    static constexpr int kDriftOrder = 195;  // + lane x 200
    static constexpr float kFadePeriod = 0.05f;
    static constexpr float kPatchStep = 0.1f;
    static constexpr float kDriftStep = 0.02f;

    int snowLvl = 0;
    eng::Ref<Grid> grid;                    // reads empty once the cell is retired
    eng::Ref<eng::SpriteRenderer> BigSnow;  // child "BigSnow": the patch on the cell
    eng::Ref<eng::SpriteRenderer> LowSnow;  // child "LowSnow": the drift in front
    bool SnowOpen = false;
    bool LowSnowOpen = false;
    int nextLvlTime = 0;
    eng::RoutineHandle BigSnowCoroutine;
    eng::RoutineHandle LowSnowCoroutine;

    int SnowLvl() const { return snowLvl; }
    // Ignores a value outside 0..6 and a rise on a warm cell; shows or hides patch and drift.
    void SnowLvl(int v);

    // Takes the cell at level 2 (a warm cell keeps none and hides the patch); with fade the
    // patch fades in from nothing.
    void CreateInit(Grid* cell, bool fade);
    // One weather tick of the yard: growth, melting, chill and hurt of the cell's plant.
    void TimeChange();
    // Patch and drift take (r, g, b), each keeping its alpha.
    void ChangeColor(eng::Color c);
    // Clears lvl levels (the shovel, explosions; a guest only with synClient from the host's
    // cell record). The host tells the guests unless synClient.
    void DirctClear(int lvl, bool synClient);

    bool Warm() const;

    // Lets template files name Snow ("Snow": the tile with its BigSnow and LowSnow pictures).
    static void RegisterClass(eng::World& world);

private:
    void Show(bool patch, bool on);
    eng::Routine Fade(eng::Ref<eng::SpriteRenderer> r, bool patch, bool on);
    static void SetAlpha(eng::SpriteRenderer* r, float a);
};
