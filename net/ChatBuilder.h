#pragma once

namespace eng {
class GameObject;
class World;
}  // namespace eng
class UIManager;

// The chat box of the interface shell, bottom left: the log (its last lines in a 400-high view)
// over the input field; beside it, while it is closed, the lines of the last 5 seconds; and the
// chat button of touch screens.
void BuildChatBox(eng::World& world, eng::GameObject* canvas, UIManager* ui);
