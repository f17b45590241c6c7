#pragma once

class UIManager;

namespace eng {
class GameObject;
class World;
}  // namespace eng

// Builds the battle side of the interface shell under the canvas: the battle HUD's root with
// its banner and game-over panel, the settings and pause panel, the chat box, the full-screen
// effect layer, and the award screen in the world. Each screen that already has its behaviour
// in the World (made bare by the core, or by a test) keeps it and gets its view around it.
void BuildBattleShell(eng::World& world, eng::GameObject* canvas, UIManager* ui);
