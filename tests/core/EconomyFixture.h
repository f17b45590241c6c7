#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreNetHandlers.h"
#include "core/EFAudio.h"
#include "core/GameConf.h"
#include "core/GameHooks.h"
#include "core/PoolManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "plants/Sun.h"
#include "support/WorldFixture.h"

namespace test {

// The managers of a battle's economy with a camera, the sun template and the LAN handlers of
// the core; the seed bank's counters are recorded through the HUD hooks.
struct EconomyFixture : WorldFixture {
    PlayerManager*& pm = purse;  // the purse, as the economy tests call it

    // The last text written on each counter (true: sun), and how often each was written.
    std::map<bool, std::string> counter;
    std::map<bool, int> counterWrites;

    explicit EconomyFixture(float dt = 0.01f) : WorldFixture(dt) {
        Make<GameManager, LV, LVManager, SkyManager, GobalLight, MapManager, PlayerManager, PvPSelector,
             SocketServer, SocketClient, AudioManager>();
        eng::GameObject* camObj = h.world().CreateObject("Main Camera");
        camObj->AddComponent<eng::Camera>();
        cam = camObj->AddComponent<CameraControl>();
        FrontYard::RegisterClass(h.world());
        EFAudio::RegisterClass(h.world());
        Sun::RegisterClass(h.world());
        RegisterCoreNetHandlers(h.world());
        GameHooks& hooks = GameHooks::Of(h.world());
        hooks.seedBankCounter = [this](bool isSun, const std::string& text) {
            counter[isSun] = text;
            ++counterWrites[isSun];
        };
        h.StepFrames(1);
    }

    // A battle on `yards` front yards (30 apart), the camera on the first, the clock at minute.
    void Battle(int yards = 1, int minute = 600) {
        FrontYards(yards);
        cam->SetPosition(0, 0);
        sky->DirectSetTime(minute, false);
        lvm->currLVState = LVState::Fighting;
    }

    void LocalPlayer(const std::string& name) {
        UserSave save;
        save.playerName = name;
        gm->LocalPlayerSave = save;
    }
    // A player-versus-player battle with the given teams.
    void PvP(std::vector<std::string> red, std::vector<std::string> blue) {
        lv->CurrLVType = LVType::PvP;
        lobby->RedTeamNames = std::move(red);
        lobby->BlueTeamNames = std::move(blue);
    }

    // Live pickups in creation order.
    std::vector<Sun*> Suns() const {
        std::vector<Sun*> out;
        for (auto& ref : sky->sunList)
            if (Sun* s = ref.Get()) out.push_back(s);
        return out;
    }
    Sun* OnlySun() const {
        auto suns = Suns();
        return suns.size() == 1 ? suns[0] : nullptr;
    }
    // Rests the pointer on a world point.
    void PointAt(eng::Vec2 world) { h.PointerMove(eng::Camera::Main()->WorldToScreen(world)); }
    // Pickups parked in the pool.
    size_t Parked() const { return PoolManager::Instance().ParkedCount(GameConf::Get().Sun.Resolve()); }
};

}  // namespace test
