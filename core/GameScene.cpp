/*
 * Sets up a World's shared pieces in two steps: the prefab-like templates are registered first,
 * then one manager object after another is added. The managers go through Ensure, which reuses a
 * live instance, so a second call registers the templates again but adds no second manager.
 */
#include "core/GameScene.h"

#include "board/FrontYard.h"
#include "board/GobalLight.h"
#include "core/AudioManager.h"
#include "core/EFAudio.h"
#include "core/EFObj.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/NormalSprite.h"
#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "engine/scene/World.h"
#include "hud/SetPanel.h"
#include "net/ChatInput.h"
#include "net/SocketServer.h"

namespace {
// Returns the live T, or makes an object called name and puts a T on it; name plays no part in the
// lookup.
template <class T>
T* Ensure(eng::World& world, const char* name) {
    if (T* existing = T::Instance()) return existing;
    return world.CreateObject(name)->AddComponent<T>();
}
}  // namespace

void CreateCoreManagers(eng::World& world) {
    world.MakeCurrent();
    EFObj::RegisterTemplate(world);
    EFAudio::RegisterTemplate(world);
    NormalSprite::RegisterTemplates(world);
    FrontYard::RegisterTemplate(world);

    Ensure<GameManager>(world, "GameManager");
    Ensure<AudioManager>(world, "AudioManager");
    // The outer test keeps LoadDefaults to a newly made NormalSprite; art already set on an
    // existing one is left alone.
    if (!NormalSprite::Instance()) Ensure<NormalSprite>(world, "NormalSprite")->LoadDefaults();
    Ensure<PlayerManager>(world, "PlayerManager");
    Ensure<LV>(world, "LV");
    Ensure<LVManager>(world, "LVManager");
    Ensure<MapManager>(world, "MapManager");
    Ensure<SkyManager>(world, "SkyManager");
    // The scene-wide light that the clock, the weather and thunder darken.
    Ensure<GobalLight>(world, "GobalLight");
    Ensure<SetPanel>(world, "SetPanel");
    Ensure<ChatInput>(world, "ChatInput");
    Ensure<SocketServer>(world, "SocketServer");
}
