#pragma once
#include "engine/base/Object.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class World;
}
struct Grid;

// The snow cover of one cell. (Interface first: growth, melting, freezing and the clear record
// come with the snow cover; the yards lay one tile per cell, tick it and tint it.)
class Snow : public eng::Behaviour {
public:
    int snowLvl = 0;
    eng::Ref<Grid> grid;                    // reads empty once the cell is retired
    eng::Ref<eng::SpriteRenderer> BigSnow;  // child "BigSnow"

    void CreateInit(Grid* cell, int Fade);
    void TimeChange() {}
    void ChangeColor(eng::Color c);
    void DirctClear(int lvl, bool synClient);

    // Lets template files name Snow ("Snow": the tile with its BigSnow picture, hidden while the
    // level is 0).
    static void RegisterClass(eng::World& world);
};
