#pragma once

namespace eng {
class World;
}

// The composition root: the one place that knows every game folder. It makes the managers and
// registers each folder's templates, the hooks through which the battle core reaches the start
// scene and the HUD, and the handlers of the LAN record codes each folder applies.

// Registers the behaviour classes that template files name, the hooks and the record handlers
// of every folder in the World. Makes no object; registering again changes nothing.
void RegisterGame(eng::World& world);

// RegisterGame, then the manager objects. Objects whose class already has an instance in the
// World are not made again. The GameManager loads the settings and the profile at the first
// frame, when the whole scene stands, so this may run before or after the start scene is made.
//
// Made here: GameManager, AudioManager, NormalSprite (its template), PlayerManager, LV,
// LVManager, MapManager, PlantManager, SkyManager, GobalLight, and the settings panel, chat console and LAN
// ends (SetPanel, ChatInput, SocketServer, SocketClient).
void CreateCoreManagers(eng::World& world);

// The whole game scene before its first frame: the main camera with its controller at the menu,
// the core managers, the start scene, and the UI canvas with the shared and profile dialogs.
void BuildGameScene(eng::World& world);
