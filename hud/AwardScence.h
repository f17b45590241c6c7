#pragma once
#include <functional>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

class Booty;

namespace eng {
class GameObject;
class TextMesh;
}  // namespace eng

// The award screen: a place in the world to which the camera jumps after a win. It shows the
// reward with a title, an item name and a description (written by each level script when it
// loads) and a continue button; a press anywhere on the screen outside the interface continues.
class AwardScence : public eng::Behaviour {
    ENG_SINGLETON(AwardScence)
public:
    // Where the award screen lies in the world (the camera's position while it is shown).
    static constexpr eng::Vec2 kPosition{0.0f, -75.0f};
    // The reward's place on the pedestal (from kPosition) and its card's own scale there; the
    // title's letters stand from about 2.75 units up, which the card stays below.
    static constexpr eng::Vec2 kAwardPos{0.0f, 0.3f};
    static constexpr float kCardScale = 1.6f;
    static constexpr float kTitleY = 3.2f;

    void LoadText(const std::string& title, const std::string& itemName, const std::string& cont);
    // Opens the screen with booty (the collected reward, kept until the next win) and the
    // continuation run by the continue button.
    void JumpTo(::Booty* booty, std::function<void()> action);
    // The press on the screen: click; on the host or offline, the continuation (or back to the
    // start scene when there is none).
    void Continue();

    eng::Ref<eng::GameObject> AwardPos;
    eng::Ref<eng::GameObject> BtnLight;
    eng::Ref<eng::TextMesh> Title, TitleShadow, ItemName, Content;
    eng::Ref<::Booty> Booty;  // the reward shown, kept until the next win
    std::function<void()> ContinueEvent;

    // The texts as last written (also without the screen's text meshes).
    std::string title = "你获得了一个新的道具!";
    std::string itemName = "???";
    std::string description = "???";

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;
};
