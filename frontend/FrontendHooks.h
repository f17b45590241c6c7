#pragma once

namespace eng {
class World;
}

// Sets the battle core's hooks (core/GameHooks.h) that reach the start scene: the add-profile
// dialog, the greeting, the start-scene reload, the level selector and the adventure map's world
// stones. Each hook finds its screen when it is called. Registering again changes nothing.
void RegisterFrontendHooks(eng::World& world);
