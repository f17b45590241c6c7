#pragma once
#include <array>
#include <string>

#include "engine/base/Object.h"
#include "engine/render/Color.h"
#include "engine/render/TextMesh.h"
#include "frontend/MenuButton.h"

namespace eng {
class GameObject;
class Transform;
class World;
}  // namespace eng

// The multiplayer area's spectator board: the names of the players who watch and the join
// button ("加入" to watch, "退出" to play again), which lights and answers only online. Pressing
// it hands the wish to the spectator list (net/SpectatorList), which asks the host on a guest.
class SpectatorPanel : public MenuButton {
public:
    static constexpr eng::Color kNormal{0.0f, 188 / 255.0f, 1.0f, 1.0f};
    static constexpr eng::Color kHover{0.0f, 128 / 255.0f, 1.0f, 1.0f};
    static constexpr const char* kJoin = "加入";
    static constexpr const char* kLeave = "退出";

    std::array<eng::Ref<eng::TextMesh>, 3> NameList;
    eng::Ref<eng::TextMesh> JoinBtn;

    // The slots and the join text from the list.
    void UpdateNameUI();

protected:
    void Update() override { UpdateNameUI(); }
    void Highlight() override;
    void Unhighlight() override;
    void Press() override;
    bool HoverAllowed() const override;
    bool PressAllowed() const override;
};

// The board in the multiplayer area (its centre `at`, in world units).
SpectatorPanel* BuildSpectatorPanel(eng::World& world, eng::Transform* area, eng::Vec2 at);
