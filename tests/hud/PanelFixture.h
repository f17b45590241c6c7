/*
 * Builds a world with a main camera, the core managers and a canvas carrying the shared dialogs,
 * so that tests can drive the panels by key, by click or by direct call. The constructor does all
 * the wiring and keeps pointers to the canvas, the UI and its settings panel. The helpers then add
 * a loaded yard, send input, or read back what is visible and which clips are counted as playing.
 */
#pragma once
#include <string>
#include <vector>

#include "board/MapBase.h"
#include "core/AudioManager.h"
#include "core/CameraControl.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameRoot.h"
#include "hud/ConfirmPanel.h"
#include "hud/DialogBuilder.h"
#include "hud/LogPanel.h"
#include "hud/SetPanel.h"
#include "hud/UIManager.h"
#include "support/WorldFixture.h"

namespace test {

// A yard with no cells: enough for "a level is loaded".
class BareYard : public MapBase {
public:
    std::vector<Grid*> cells;
    // Zero by zero agrees with the empty cell list that GridList hands out.
    Vec2Int MapGridNum() const override { return {0, 0}; }
    eng::Vec2 MapHalfLengthWidth() const override { return {14.3f, 6.2f}; }
    const std::vector<Grid*>& GridList() const override { return cells; }
    void InitMap() override {}
    void TimeInitMap(int) override {}
    void TimeChange(int) override {}
};

// The game's managers with the interface shell on a canvas, as the app builds them.
struct ShellFixture : WorldFixture {
    eng::GameObject* canvas = nullptr;
    UIManager* ui = nullptr;
    SetPanel* set = nullptr;

    ShellFixture() {
        h.world().MakeCurrent();
        eng::GameObject* cam = h.world().CreateObject("Main Camera");
        cam->AddComponent<eng::Camera>();
        cam->AddComponent<CameraControl>();
        CreateCoreManagers(h.world());
        canvas = h.world().CreateObject("Canvas");
        canvas->AddComponent<eng::Canvas>();
        ui = BuildSharedDialogs(h.world(), canvas);
        // Read from the UI that BuildSharedDialogs has just returned, so these two lines can't be
        // swapped.
        set = ui->SetPanel.Get();
        Collect();
        h.StepFrames(1);
    }
    // A yard at `at`, registered as a loaded level.
    BareYard* AddYard(eng::Vec2 at = {}) {
        eng::GameObject* obj = h.world().CreateObject("Yard");
        obj->transform()->SetPosition(at);
        auto* yard = obj->AddComponent<BareYard>();
        MapManager::Instance()->mapList.push_back(yard);
        return yard;
    }
    static bool Shown(const eng::Ref<eng::GameObject>& obj) {
        // An active object with an x scale of 0 counts as hidden too, as the shovel button is
        // hidden by its scale and not switched off.
        return obj && obj->activeInHierarchy() && obj->transform()->localScale().x != 0.0f;
    }
    bool ConfirmShown() const { return ui->ConfirmPanel && ui->ConfirmPanel->IsShown(); }
    int Playing(const std::string& clip) const {
        auto& counts = AudioManager::Instance()->EfAudioNum;
        // A clip with no entry reads as 0, and find does not add one to the manager's map.
        auto it = counts.find(clip);
        return it == counts.end() ? 0 : it->second;
    }
    void Press(SDL_Keycode key) {
        // The key stays down afterwards, since no release is sent.
        h.KeyDown(key);
        h.StepFrames(1);
    }
    void Click(eng::GameObject* button) {
        h.Click(button->GetComponent<eng::RectTransform>()->ScreenPosition());
    }
};

}  // namespace test
