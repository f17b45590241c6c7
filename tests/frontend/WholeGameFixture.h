#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/CameraControl.h"
#include "core/GameManager.h"
#include "core/LVManager.h"
#include "game/GameRoot.h"
#include "hud/SeedChooser.h"
#include "support/Harness.h"

namespace test {

// The whole game as the lawn binary builds it, headless, with a profile loaded before its first
// frame (as on a second start). Tests fill in the profile in Profile().
class WholeGameFixture : public ::testing::Test {
protected:
    explicit WholeGameFixture(float dt = 0.01f) : h(dt) {}
    void SetUp() override {
        h.world().MakeCurrent();
        BuildGameScene(h.world());
        UserSave save;
        save.playerName = "tester";
        Profile(save);
        GameManager* gm = GameManager::Instance();
        gm->LoadSave(save, gm->SavePath + "/tester");
        h.StepFrames(1);
    }
    virtual void Profile(UserSave&) {}

    template <class Pred>
    bool StepUntil(Pred done, float seconds) {
        for (float t = 0.0f; t < seconds; t += h.dt()) {
            if (done()) return true;
            h.StepFrames(1);
        }
        return done();
    }
    // The chooser has slid in beside the bank and waits for cards.
    static bool ChooserWaits() {
        SeedChooser* c = SeedChooser::Instance();
        CameraControl* cam = CameraControl::Instance();
        return c && !c->IsMoving() && c->transform()->localScale().x > 0.0f && cam && !cam->isMoving() &&
               LVManager::Instance()->CurrLVState() == LVState::Start;
    }

    test::Harness h;
};

}  // namespace test
