#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/AudioManager.h"
#include "core/CameraControl.h"
#include "core/GameManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "frontend/GameSceneBuilder.h"
#include "frontend/StartSceneAreas.h"
#include "game/GameRoot.h"
#include "support/Harness.h"

// The start scene with the core managers and the camera at the menu, headless, stepped once so
// that every object has started. No profile is loaded.
class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override {
        world().MakeCurrent();
        eng::GameObject* cam = world().CreateObject("Main Camera");
        cam->AddComponent<eng::Camera>();
        cam->AddComponent<CameraControl>();
        cam->transform()->SetPosition(StartSceneAreas::kMenu);
        BeforeScene();
        CreateCoreManagers(world());
        BuildStartScene(world());
        h.StepFrames(1);
    }
    // Tests that replace a part of the scene make it here.
    virtual void BeforeScene() {}

    eng::World& world() { return h.world(); }
    template <class T>
    T* Get(const std::string& name) {
        eng::GameObject* obj = h.Find(name);
        EXPECT_NE(obj, nullptr) << name;
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    // Live copies of an effect clip right now.
    int Playing(const std::string& clip) {
        auto& counts = AudioManager::Instance()->EfAudioNum;
        auto it = counts.find(clip);
        return it == counts.end() ? 0 : it->second;
    }
    eng::Vec2 Camera() { return eng::Camera::Main()->transform()->position(); }
    // Makes a profile current the way the game does.
    void LoadProfile(int storeLvl, bool almanac) {
        UserSave save;
        save.playerName = "tester";
        save.StoreLvl = storeLvl;
        save.AlmanacUnLock = almanac;
        GameManager* gm = GameManager::Instance();
        gm->LoadSave(save, gm->SavePath + "/tester");
    }

    test::Harness h;
};
