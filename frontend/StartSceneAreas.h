#pragma once
#include "engine/base/Vec2.h"

// Camera positions of the areas of the start scene.
struct StartSceneAreas {
    static constexpr eng::Vec2 kMenu{0.0f, -30.0f};
    static constexpr eng::Vec2 kMoreGames{21.3f, -30.0f};
    static constexpr eng::Vec2 kMultiplayer{-21.3f, -30.0f};
    static constexpr eng::Vec2 kHelp{25.0f, -50.0f};
    static constexpr eng::Vec2 kAlmanac{-25.0f, -50.0f};
    // The store stands between the almanac and the help board, below the menu.
    static constexpr eng::Vec2 kStore{0.0f, -50.0f};
};
