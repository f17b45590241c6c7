#pragma once

namespace eng {
class GameObject;
class World;
}  // namespace eng

// Builds the whole game scene in a World before its first frame: the main camera with its
// controller at the menu (0, -30), the core managers, the start scene with its areas, world
// buttons, labels and clouds, the level selector, and the UI canvas with the shared dialogs and
// the profile dialogs. The GameManager then loads the settings and the profile at the first frame.
void BuildGameScene(eng::World& world);

// Only the start scene's world objects (areas, buttons, labels, clouds) and its manager; the
// camera, the managers and the canvas are left to the caller. Returns the scene's root object.
eng::GameObject* BuildStartScene(eng::World& world);
