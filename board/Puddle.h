#pragma once
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"

struct Grid;

// A rain puddle. (Interface first: its fade, damage and sync come with the puddles; the yards
// tint it and the board removes it at a battle reset.)
class Puddle : public eng::Behaviour {
public:
    eng::Color color{1, 1, 1, 1};
    bool disappearing = false;
    int OnlineId = 0;
    std::vector<eng::Ref<Grid>> cells;  // the covered cells; a retired one reads empty

    // Covers the cells (marking them) and stands at pos.
    void CreateInit(std::vector<Grid*> covered, eng::Vec2 pos, int id);

    void SetColor(eng::Color c) { color = c; }
    void StartDisappear() { disappearing = true; }
    void Destroy();
};
