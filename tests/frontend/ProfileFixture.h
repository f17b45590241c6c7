#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/input/Input.h"
#include "engine/io/JsonRecord.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frontend/AddUser.h"
#include "frontend/ChangeUser.h"
#include "frontend/ChooseSave.h"
#include "frontend/EditUser.h"
#include "frontend/ProfileFiles.h"
#include "frontend/ProfileScene.h"
#include "frontend/SaveOption.h"
#include "game/GameRoot.h"
#include "hud/ConfirmPanel.h"
#include "hud/UIManager.h"
#include "support/Harness.h"

namespace fs = std::filesystem;

// The start scene's profile side: core managers, a menu camera, a canvas with the profile
// screens and the change-user sign. Profiles written before Start() are there at start-up.
class ProfileFixture : public ::testing::Test {
protected:
    test::Harness h;
    eng::GameObject* canvas = nullptr;
    ChooseSave* chooser = nullptr;
    ChangeUser* sign = nullptr;

    void SetUp() override {
        h.world().MakeCurrent();
        eng::GameObject* cam = h.world().CreateObject("Main Camera");
        cam->AddComponent<eng::Camera>();
        cam->transform()->SetPosition({0, -30});
        CreateCoreManagers(h.world());
        canvas = h.world().CreateObject("Canvas");
        canvas->AddComponent<eng::Canvas>();
        chooser = BuildProfileUi(h.world(), canvas);
        sign = BuildChangeUserSign(h.world());
    }

    GameManager* gm() { return GameManager::Instance(); }
    AddUser* add() { return AddUser::Instance(); }
    EditUser* edit() { return EditUser::Instance(); }
    UIManager* ui() { return UIManager::Instance(); }
    std::string Saves() { return gm()->SavePath; }

    // First frame: GameManager loads the last or first profile, or opens the new-profile dialog.
    void Start() { h.StepFrames(1); }

    // A profile folder with a profile file (the folder name may differ from the player name).
    std::string WriteProfile(const std::string& folderName, const std::string& playerName) {
        std::string folder = ProfileFiles::SavesFolder() + "/" + folderName;
        fs::create_directories(folder);
        UserSave save;
        save.playerName = playerName;
        EXPECT_TRUE(ProfileFiles::WriteProfile(folder, save));
        return folder;
    }
    std::string NameInFolder(const std::string& folderName) {
        auto save = ProfileFiles::ReadProfile(Saves() + "/" + folderName);
        return save ? save->playerName : std::string("<none>");
    }
    std::string Current() { return gm()->LocalPlayerSave ? gm()->LocalPlayerSave->playerName : "<none>"; }

    // Clicks a UI object by its path from a root object (window pixels of its rect's centre).
    void ClickUi(eng::GameObject* root, const std::string& path) {
        eng::GameObject* obj = path.empty() ? root : root->FindChild(path);
        ASSERT_NE(obj, nullptr) << path;
        h.Click(obj->GetComponent<eng::RectTransform>()->ScreenPosition());
    }
    // A click whose press and release fall in one frame (as quick taps and scripted clicks do).
    void TapUi(eng::GameObject* root, const std::string& path) {
        eng::GameObject* obj = root->FindChild(path);
        ASSERT_NE(obj, nullptr) << path;
        const eng::Vec2 p = obj->GetComponent<eng::RectTransform>()->ScreenPosition();
        h.PointerMove(p);
        h.PointerDown(p);
        h.PointerUp(p);
        h.StepFrames(1);
    }
    // The profile folder the settings file names ("<unreadable>" when it cannot be read).
    std::string SettingsName() {
        auto setting = eng::Json::Load<SettingSave>(gm()->SettingFilePath());
        return setting ? setting->lastLoadSavePath : std::string("<unreadable>");
    }
    void TypeName(eng::GameObject* dialog, const std::string& text) {
        ClickUi(dialog, "InputField");
        h.Type(text);
        h.StepFrames(1);
    }
    // Waits out the sign's roll-in and presses it.
    void OpenChooserBySign() {
        sign->PlayAnimation();
        h.StepSeconds(2.0f);
        h.ClickWorld(sign->transform()->position() + eng::Vec2{0, -1.74f});
    }
    int Buzzes() {
        auto& counts = AudioManager::Instance()->EfAudioNum;
        auto it = counts.find("Buzzer");
        return it == counts.end() ? 0 : it->second;
    }
    std::vector<std::string> RowNamesInOrder() {
        std::vector<std::string> out;
        for (eng::Transform* t : chooser->Content->transform()->children()) {
            if (t->gameObject()->isDestroyed()) continue;
            if (auto* row = t->gameObject()->GetComponent<SaveOption>())
                out.push_back(row->userSave.playerName);
        }
        return out;
    }
    SaveOption* Row(const std::string& name) {
        for (auto& r : chooser->saveOptions)
            if (r && r->userSave.playerName == name) return r.Get();
        return nullptr;
    }
};
