#pragma once
#include <optional>

#include "core/SaveRecords.h"
#include "engine/base/Object.h"
#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class GameObject;
class Image;
class Text;
class World;
}  // namespace eng

// One level tile of the level selector: the level's preview, its name and a lock that stays
// until the level before it is passed on either difficulty.
class LevelDisPlay : public eng::Behaviour {
public:
    static constexpr eng::Color kNormal{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr eng::Color kHover{150.0f / 255.0f, 150.0f / 255.0f, 150.0f / 255.0f, 1.0f};
    static constexpr eng::Color kLockedPreview{100.0f / 255.0f, 100.0f / 255.0f, 100.0f / 255.0f, 1.0f};
    static constexpr const char* kEmptyText = "暂无关卡";

    eng::Ref<eng::Image> MapImage;  // the level's preview
    eng::Ref<eng::Text> LevelText;  // its name
    eng::Ref<eng::Image> REnderer;  // the tile's background
    eng::Ref<eng::Image> LockImg;   // scale 1 locked, 0 open
    std::optional<LvSave> lVInfo;   // none for an empty tile

    // Fills the tile from its level and the level before it (none for a world's first level).
    void OpenInit(const std::optional<LvSave>& info, const std::optional<LvSave>& lastInfo);
    bool IsLocked() const;
    bool IsEmpty() const { return !lVInfo.has_value(); }
    // The tile's level is the selector's selected one.
    bool IsSelectedLevel() const;
    // The look after the pointer leaves: white unless it holds the selected level.
    void ResetHover();
    // A press: byPointer plays the click; a press by code is silent.
    void Press(bool byPointer);

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerClick() override;

    // A tile under the selector's panel, centred at centre (reference pixels).
    static LevelDisPlay* Make(eng::World& world, eng::GameObject* parent, const char* name, eng::Vec2 centre);
};
