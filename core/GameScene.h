#pragma once

namespace eng {
class World;
}

// Builds the game's manager objects in a World and registers the templates of the core
// (EFObj, EFAudio, SpriteDisplay). Objects whose class already has an instance in the World
// are not made again. The scene builder calls it before the first frame, after (or before)
// making the start scene's objects: the GameManager loads the settings and the profile at the
// first frame, when the whole scene stands.
//
// Made here: GameManager, AudioManager, NormalSprite (with the game's art), PlayerManager, LV,
// LVManager, SkyManager, and the settings panel, chat console and LAN host (SetPanel,
// ChatInput, SocketServer).
void CreateCoreManagers(eng::World& world);
