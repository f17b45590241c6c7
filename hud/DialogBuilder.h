#pragma once

namespace eng {
class GameObject;
class World;
}  // namespace eng

class UIManager;

// Builds the interface shell under a UI canvas: the UIManager with the shared modal background
// (hidden, first child of the canvas), the confirmation panel (scale 0) and the message box
// (inactive). Returns the existing UIManager when the World has one already.
UIManager* BuildSharedDialogs(eng::World& world, eng::GameObject* canvas);
