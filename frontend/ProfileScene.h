#pragma once
#include "engine/base/Vec2.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

class ChangeUser;
class ChooseSave;

// Where the change-user sign hangs in the menu area (camera at (0, -30), top edge at y -24): its
// hang point at the top-left of the view.
inline constexpr eng::Vec2 kChangeUserSignPosition{-6.9f, -24.0f};

// Builds the profile screens under a UI canvas: the shared interface shell (UIManager with the
// modal background, the confirmation panel and the message box, unless the World has them
// already), the profile chooser (scale 0) with its row template "SaveOption", and the
// new-profile and edit dialogs (inactive). Returns the chooser.
ChooseSave* BuildProfileUi(eng::World& world, eng::GameObject* canvas);

// Lets template files name the profile screens' behaviour classes (SaveOption).
void RegisterProfileClasses(eng::World& world);

// Builds the change-user wood sign in the world (clip "WoodSign", animator "WoodSign").
ChangeUser* BuildChangeUserSign(eng::World& world, eng::Vec2 position = kChangeUserSignPosition);
