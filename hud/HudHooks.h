#pragma once

namespace eng {
class World;
}

// Sets the battle core's hooks (core/GameHooks.h) that reach the HUD: the settings panel, the
// award screen and the clock display; and the plants' hook
// that replaces a plant through the seed bank. Each hook finds its screen when it is called, so the order
// in which the screens are made does not matter. Registering again changes nothing.
void RegisterHudHooks(eng::World& world);
