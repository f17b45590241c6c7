#pragma once
#include <string>

#include "core/SaveRecords.h"
#include "engine/base/Object.h"
#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// One row of the profile chooser: a player's name on a tinted bar.
class SaveOption : public eng::Behaviour {
public:
    static constexpr eng::Color kRowColor{30 / 255.0f, 30 / 255.0f, 44 / 255.0f, 1.0f};
    static constexpr eng::Color kSelectedColor{20 / 255.0f, 180 / 255.0f, 15 / 255.0f, 1.0f};
    static constexpr eng::Color kNameColor{250 / 255.0f, 220 / 255.0f, 80 / 255.0f, 1.0f};

    // Keeps the record and its folder and shows the player name.
    void GetSaveinfo(const UserSave& saveUser, const std::string& path);
    // Removes the row's folder with everything in it (only a folder inside the saves folder).
    void DeleteSave();
    // Back to the normal background.
    void RenewSelect();
    // Makes this row the chooser's selection in the selected colour, as a click does; the click
    // also sounds.
    void Select(bool withSound);
    bool IsSelectedColor() const;

    void OnPointerClick() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

    eng::Ref<eng::Text> SaveNameText;
    eng::Ref<eng::Image> BackGround;
    UserSave userSave;
    std::string Path;
};
