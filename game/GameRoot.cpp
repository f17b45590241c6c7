/*
 * Registers the game's classes and handlers, creates its managers and assembles the start scene
 * with its interface. BuildGameScene is the full path: camera, then CreateCoreManagers, then the
 * panels. CreateCoreManagers can also run alone and begins with RegisterGame, because templates
 * need their classes known first. The network objects learn about the game through callbacks set
 * here, which look up the singletons when called, so a manager or profile may be absent or change
 * later. Host and guest code share the roster display, and an open server takes precedence over
 * the client when spectators are looked up.
 */
#include "game/GameRoot.h"

#include "board/Allcoin.h"
#include "board/BackSwamp.h"
#include "board/BackYard.h"
#include "board/BoardNetHandlers.h"
#include "board/Booty.h"
#include "board/Fog.h"
#include "board/FrontYard.h"
#include "board/GobalLight.h"
#include "board/Iceroad.h"
#include "board/PortalController.h"
#include "board/PvpYard.h"
#include "board/Roof.h"
#include "board/Sled.h"
#include "board/SwampFront.h"
#include "core/AudioManager.h"
#include "core/CameraControl.h"
#include "core/CoreNetHandlers.h"
#include "core/EFAudio.h"
#include "core/EFObj.h"
#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/NormalSprite.h"
#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "frontend/BattlePlayerList.h"
#include "frontend/FrontendHooks.h"
#include "frontend/GameSceneBuilder.h"
#include "frontend/LanDialogs.h"
#include "frontend/LevelSelector.h"
#include "frontend/PlayerList.h"
#include "frontend/ProfileScene.h"
#include "frontend/PvPLobby.h"
#include "frontend/StartSceneAreas.h"
#include "hud/ChooserBuilder.h"
#include "hud/Coinbank.h"
#include "hud/FlagMeter.h"
#include "hud/GoOtherMap.h"
#include "hud/HudHooks.h"
#include "hud/HudNetHandlers.h"
#include "hud/LogPanel.h"
#include "hud/PlantCard.h"
#include "hud/SeedBank.h"
#include "hud/SetPanel.h"
#include "hud/Timetable.h"
#include "hud/UIManager.h"
#include "net/ChatInput.h"
#include "net/PvPSelector.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"
#include "plants/BulletBase.h"
#include "plants/PlantManager.h"
#include "plants/PlantNetHandlers.h"
#include "plants/Sun.h"
#include "zombies/ArmDropEF.h"
#include "zombies/CharredZombie.h"
#include "zombies/EquipDropEF.h"
#include "zombies/HeadDropEF.h"
#include "zombies/ZombieAnimEvent.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieOutGround.h"

namespace {
// Returns the instance that already exists, so repeated setup adds no second manager; the name is
// used only for a newly created object.
template <class T>
T* Ensure(eng::World& world, const char* name) {
    if (T* existing = T::Instance()) return existing;
    return world.CreateObject(name)->AddComponent<T>();
}

void ShowRoster(const OnlinePlayerInfo* roster);
void ShowReady(const std::string& name, bool ready);

// What the host's senders read from the game.
void WireHost(SocketServer* server) {
    // Read at each call, so a change of profile is followed; an empty name stands for no loaded
    // profile.
    server->LocalName = [] {
        GameManager* gm = GameManager::Instance();
        return gm && gm->LocalPlayerSave ? gm->LocalPlayerSave->playerName : std::string();
    };
    // Collects the running rules from five managers. One that is missing leaves its field at
    // CommandBag's default instead of failing the whole bag.
    server->CurrentRules = [] {
        CommandBag bag;
        if (PlantManager* plants = PlantManager::Instance()) bag.Pinv = plants->PlantInvincible;
        if (ZombieManager* zombies = ZombieManager::Instance()) bag.Zinv = zombies->ZombieInvincible;
        if (SkyManager* sky = SkyManager::Instance()) bag.DLiCy = sky->DayLightCycle;
        if (PlayerManager* purse = PlayerManager::Instance()) bag.SnInf = purse->SunInfinite();
        if (SeedBank* bank = SeedBank::Instance()) bag.CdCle = bank->isNoCD;
        return bag;
    };
    // "0.5" is used only when there is no GameManager at all.
    server->VersionCode = [] {
        GameManager* gm = GameManager::Instance();
        return gm ? gm->VersionCode : std::string("0.5");
    };
    server->CmdEnable = [] {
        GameManager* gm = GameManager::Instance();
        return gm && gm->LocalPlayerSave && gm->LocalPlayerSave->CmdEnable;
    };
    server->InGame = [] {
        LVManager* lv = LVManager::Instance();
        return lv && lv->InGame();
    };
    // Captures the server because the host's name comes from its own LocalName callback. HostName
    // is written only on going online; going offline leaves the last name in place.
    server->SetOnline = [server](bool on) {
        if (GameManager* gm = GameManager::Instance()) {
            gm->isOnline = on;
            if (on && server->LocalName) gm->HostName = server->LocalName();
        }
    };
    server->RosterChanged = [](const OnlinePlayerInfo* roster) { ShowRoster(roster); };
    // Admissions, refusals, kicks and leaves go to the debug log (the headless host prints them).
    server->Report = [](const std::string& line) { eng::Log::Debug("lan: " + line); };
    // The same function serves the guest below, so ready marks reach BattlePlayerList the same way
    // on both sides.
    server->ReadyChanged = ShowReady;
}

// The start scene's player list follows the roster (empty once the game is over).
void ShowRoster(const OnlinePlayerInfo* roster) {
    // Static, because its address is passed on as the player list. A null roster therefore gives a
    // null host but still a valid, empty list of players.
    static const std::vector<PlayerInfo> none;
    const PlayerInfo* host = roster ? &roster->HostPlayer : nullptr;
    const std::vector<PlayerInfo>* players = roster ? &roster->players : &none;
    if (PlayerList* list = PlayerList::Instance()) list->UpdatePlayerList(host, players);
    if (BattlePlayerList* battle = BattlePlayerList::Instance()) battle->UpdatePlayerList(host, players);
}

void ShowReady(const std::string& name, bool ready) {
    if (BattlePlayerList* battle = BattlePlayerList::Instance()) battle->UpdateState(name, ready);
}

// A message of the LAN game. Its button closes the box; after the host's refusal or kick, when
// the player is offline by then, it opens the join dialog again.
void ShowLanMessage(const std::string& text) {
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->LogPanel) return;
    // Compared now and captured as a bool, so the callback does not depend on the text still
    // existing when the button is pressed.
    const bool lostHost = text == SocketClient::kLostHost;
    ui->LogPanel->DisplayLog(text, [lostHost] {
        GameManager* gm = GameManager::Instance();
        LanDialogs* dialogs = LanDialogs::Instance();
        // Online state is read at the press, not when the message appeared. A refused guest who is
        // offline goes back to the join dialog; a lost host, a player still online or a missing
        // LanDialogs just closes the interface.
        if (!lostHost && dialogs && !(gm && gm->isOnline))
            dialogs->OpenJoinGame();
        else if (UIManager* u = UIManager::Instance())
            u->CloseUI();
    });
}

// What a guest reads from the game and tells it.
void WireGuest(SocketClient* client) {
    // The version goes into CheckId even without a profile; the name and the command right need
    // one and otherwise keep PlayerInfo's defaults.
    client->LoginRecord = [] {
        PlayerInfo login;
        if (GameManager* gm = GameManager::Instance()) {
            login.CheckId = gm->VersionCode;
            if (gm->LocalPlayerSave) {
                login.Name = gm->LocalPlayerSave->playerName;
                login.CmdEnable = gm->LocalPlayerSave->CmdEnable;
            }
        }
        return login;
    };
    client->IsOnline = [] {
        GameManager* gm = GameManager::Instance();
        return gm && gm->isOnline;
    };
    client->SetOnline = [](bool on) {
        if (GameManager* gm = GameManager::Instance()) gm->isOnline = on;
    };
    // HostName is updated before the lists are redrawn, and a null roster clears it.
    client->RosterChanged = [](const OnlinePlayerInfo* roster) {
        if (GameManager* gm = GameManager::Instance()) gm->HostName = roster ? roster->HostPlayer.Name : "";
        ShowRoster(roster);
    };
    client->ReadyChanged = ShowReady;
    client->ConnectSuccess = [] {
        if (LanDialogs* dialogs = LanDialogs::Instance()) dialogs->ConnectSuccess();
    };
    // The battle is left for the start scene; the profile stays as it was.
    client->LeaveBattle = [] {
        LVManager* lv = LVManager::Instance();
        // Quits only from a running game, so a disconnect in the start scene does not trigger a
        // battle exit.
        if (lv && lv->InGame()) lv->QuitBattleGame();
    };
    client->ShowMessage = [](const std::string& text, bool) { ShowLanMessage(text); };
    // The pending message (connecting, or the host's refusal) is confirmed: the join dialog
    // comes back.
    client->JoinTimedOut = [] {
        UIManager* ui = UIManager::Instance();
        // Confirms only while the panel is really visible, so a message the player has already
        // closed is not confirmed a second time.
        if (ui && ui->LogPanel && ui->LogPanel->gameObject()->activeInHierarchy()) ui->LogPanel->Confirm();
    };
}

// The battle's roster and the spectator hook answer from the LAN roster (unless a tool set
// them first).
void WireLanHooks(eng::World& world) {
    // Hooks belong to the world, and each is filled only while empty, so running the setup again
    // keeps the ones already there.
    GameHooks& hooks = GameHooks::Of(world);
    auto localName = [] {
        GameManager* gm = GameManager::Instance();
        return gm && gm->LocalPlayerSave ? gm->LocalPlayerSave->playerName : std::string();
    };
    if (!hooks.localIsSpectator)
        hooks.localIsSpectator = [localName] {
            // An open server answers first, then an online client; with neither, the local player
            // is no spectator.
            if (SocketServer* s = SocketServer::Instance(); s && s->isServerOpen)
                return s->IsSpectator(localName());
            SocketClient* c = SocketClient::Instance();
            return c && c->online() && c->IsSpectator(localName());
        };
    if (!hooks.battleRoster)
        hooks.battleRoster = []() -> std::vector<std::string> {
            std::vector<std::string> names;
            // Lists those who play, without the spectators. On a guest the host comes first, then
            // the players in roster order: host A with players B and C, where C watches, gives A,
            // B.
            if (SocketServer* s = SocketServer::Instance(); s && s->isServerOpen) {
                for (const std::string& n : s->GetAllPlayerNameList())
                    if (!s->IsSpectator(n)) names.push_back(n);
            } else if (SocketClient* c = SocketClient::Instance(); c && c->online()) {
                const OnlinePlayerInfo& r = c->hostRoster();
                names.push_back(r.HostPlayer.Name);
                for (const PlayerInfo& p : r.players) names.push_back(p.Name);
                // Runs after the host has been added, so a host who only watches is dropped too.
                std::erase_if(names, [c](const std::string& n) { return c->IsSpectator(n); });
            } else {
                names.push_back(PlayerManager::LocalName());  // offline: the one local player
            }
            return names;
        };
    if (!hooks.loadAllSeedBank)
        hooks.loadAllSeedBank = [](const std::vector<std::string>& names, const std::vector<int>& counts) {
            if (BattlePlayerList* battle = BattlePlayerList::Instance())
                battle->LoadAllSeedBank(names, counts);
        };
    if (!hooks.guestCount)
        hooks.guestCount = [] {
            // Counts only on the host: a guest has no open server and gets 0, the same as offline.
            SocketServer* s = SocketServer::Instance();
            return s && s->isServerOpen ? s->noHostPlayerNum() : 0;
        };
}
}  // namespace

void RegisterGame(eng::World& world) {
    // BuildGameScene does this too, since it creates the camera before reaching here; when
    // CreateCoreManagers is used alone, this is the call that makes the world current.
    world.MakeCurrent();
    // The behaviour classes (and their fields) that assets/templates/ may name.
    EFObj::RegisterClass(world);
    EFAudio::RegisterClass(world);
    NormalSprite::RegisterClass(world);
    FrontYard::RegisterClass(world);
    BackYard::RegisterClass(world);
    Roof::RegisterClass(world);
    Sun::RegisterClass(world);
    Allcoin::RegisterClass(world);
    Booty::RegisterClass(world);
    // Only the manager's own class; the zombie kinds are registered separately by RegisterClasses
    // further down.
    ZombieManager::RegisterClass(world);
    RegisterProfileClasses(world);
    PlantManager::RegisterClasses(world);
    RegisterProjectileClasses(world);  // peas and their hit effects
    ZombieAnimEvent::RegisterClass(world);
    ArmDropEF::RegisterClass(world);
    EquipDropEF::RegisterClass(world);
    HeadDropEF::RegisterClass(world);
    CharredZombie::RegisterClass(world);
    ZombieOutGround::RegisterClass(world);
    ZombieManager::RegisterClasses(world);  // every zombie kind's class, checked against its row
    PlantCard::RegisterClass(world);
    Iceroad::RegisterClass(world);
    Sled::RegisterClass(world);
    Fog::RegisterClass(world);
    BackSwamp::RegisterClass(world);
    SwampFront::RegisterClass(world);
    PvpYard::RegisterClass(world);
    PortalController::RegisterClass(world);

    RegisterFrontendHooks(world);
    RegisterHudHooks(world);

    // Registered whether or not a LAN game is running, so the handlers are in place before this
    // machine hosts or joins.
    RegisterCoreNetHandlers(world);
    RegisterBoardNetHandlers(world);
    RegisterPlantNetHandlers(world);
    RegisterHudNetHandlers(world);
    ZombieManager::RegisterNetHandlers(world);
    PvPSelector::RegisterNetHandlers(world);
}

// Creates no camera or canvas, so it can serve a world without the start scene. On a second run
// the managers are kept, while the host and guest callbacks are set anew.
void CreateCoreManagers(eng::World& world) {
    RegisterGame(world);

    Ensure<GameManager>(world, "GameManager");
    Ensure<AudioManager>(world, "AudioManager");
    // Comes from a template instead of Ensure, so it relies on RegisterGame having registered its
    // class. The result is not kept; the Instance check prevents a second one.
    if (!NormalSprite::Instance()) TemplateRef("NormalSprite").Instantiate();
    Ensure<PlayerManager>(world, "PlayerManager");
    Ensure<LV>(world, "LV");
    Ensure<LVManager>(world, "LVManager");
    Ensure<MapManager>(world, "MapManager");
    Ensure<PlantManager>(world, "PlantManager");
    Ensure<ZombieManager>(world, "ZombieManager");
    Ensure<SkyManager>(world, "SkyManager");
    // The scene-wide light that the clock, the weather and thunder darken.
    Ensure<GobalLight>(world, "GobalLight");
    Ensure<SetPanel>(world, "SetPanel");
    Ensure<SeedBank>(world, "SeedBank");
    Ensure<ChatInput>(world, "ChatInput");
    // Both network objects exist on every machine; whether the server is open or the client online
    // decides the role later.
    WireHost(Ensure<SocketServer>(world, "SocketServer"));
    WireGuest(Ensure<SocketClient>(world, "SocketClient"));
    // Follows both Ensure calls, so that the two instances passed in exist.
    WireChat(SocketServer::Instance(), SocketClient::Instance());
    WireLanHooks(world);
}

void BuildGameScene(eng::World& world) {
    world.MakeCurrent();
    eng::GameObject* cam = world.CreateObject("Main Camera");
    cam->AddComponent<eng::Camera>();
    cam->AddComponent<CameraControl>();
    // The camera starts on the menu area; StartSceneManager keeps active just the areas in the
    // camera's view.
    cam->transform()->SetPosition(StartSceneAreas::kMenu);
    cam->transform()->SetZ(-10.0f);

    // The managers come before the builders below, so the interface finds them in place while it
    // is built.
    CreateCoreManagers(world);
    eng::GameObject* canvasObj = world.CreateObject("Canvas");
    canvasObj->AddComponent<eng::Canvas>();
    // The level selector's panel first: the start scene's sign shows the selected level.
    LevelSelector::Build(world, canvasObj);
    BuildStartScene(world);

    BuildProfileUi(world, canvasObj);
    BuildLanDialogs(world, canvasObj);
    BuildPvPLobby(world, canvasObj);
    ChooserBuilder::BuildChoosers(world, canvasObj);
    ChooserBuilder::BuildShovel(world, canvasObj);
    // The battle HUD's small pieces come and go with its root.
    UIManager* ui = UIManager::Instance();
    // Without a UIManager or a BattleUI the pieces hang on the canvas itself: they still exist,
    // but no longer appear and vanish with the battle.
    eng::GameObject* battle = ui && ui->BattleUI ? ui->BattleUI.Get() : canvasObj;
    Timetable::Build(world, battle);
    FlagMeter::Build(world, battle);
    GoOtherMap::Build(world, battle);
    Coinbank::Build(world, battle);
    // The LAN roster of the battle, whose spectators come from the host's list.
    BattlePlayerList* roster = BuildBattlePlayerList(world, battle);
    RegisterRosterNetHandlers(world);
    // The same order of lookup as the localIsSpectator hook, but for any name in the list. It
    // captures nothing and finds server and client at each call, so it stays right when the
    // machine changes from host to guest.
    roster->IsSpectator = [](const std::string& name) {
        if (SocketServer* s = SocketServer::Instance(); s && s->isServerOpen) return s->IsSpectator(name);
        SocketClient* c = SocketClient::Instance();
        return c && c->online() && c->IsSpectator(name);
    };
}
