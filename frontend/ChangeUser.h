#pragma once
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace eng {
class Animator;
class ClipPlayer;
class Collider2D;
class TextMesh;
}  // namespace eng

// The change-user wood sign of the menu: shows the current player's name and opens the profile
// chooser when pressed. It rolls in with the menu and cannot be pressed until its clip reaches
// kPressableFrame.
class ChangeUser : public eng::Behaviour {
    ENG_SINGLETON(ChangeUser)
public:
    static constexpr int kPressableFrame = 40;
    static constexpr const char* kRollState = "WoodsignName";

    // Rolls the sign in: collider off, the roll-in sound, the animator's "WoodsignName" state and
    // the clip from frame 0; the collider comes back at clip frame 40.
    void PlayAnimation();
    // Writes the player's name followed by "!".
    void SetPlayerName(const std::string& playerName);

    void Start() override;
    void LateUpdate() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;

    eng::Sprite EnterGreen;
    eng::Ref<eng::ClipPlayer> clipController;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::TextMesh> NameText;
    eng::Ref<eng::Collider2D> Collider;
    // Where the name sits on the board part (its pose at rest), in the sign's space.
    eng::Vec2 NameOffset{-0.04f, -1.79f};
    std::string BoardPart = "board";

protected:
    void OnDestroy() override;

private:
    void OnClipFrame(eng::ClipPlayer& clip);
    eng::Signal<eng::ClipPlayer&>::Id frameListener_ = 0;
};
