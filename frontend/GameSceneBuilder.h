#pragma once

namespace eng {
class GameObject;
class World;
}  // namespace eng

// The start scene's world objects (areas, buttons, labels, clouds), its manager and the level
// selector; the camera, the managers and the canvas are left to the caller (game/GameRoot's
// BuildGameScene makes the whole scene). Returns the scene's root object.
eng::GameObject* BuildStartScene(eng::World& world);
