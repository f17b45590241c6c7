/*
 * Holds one profile's record and folder for a chooser row, turns pointer events into name and
 * background colours, and passes a selection on to the chooser.
 */
#include "frontend/SaveOption.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/ChooseSave.h"
#include "frontend/ProfileFiles.h"
#include "hud/UiSound.h"

void SaveOption::GetSaveinfo(const UserSave& saveUser, const std::string& path) {
    userSave = saveUser;
    Path = path;
    if (SaveNameText) SaveNameText->SetText(saveUser.playerName);
}

void SaveOption::DeleteSave() { ProfileFiles::RemoveProfileFolder(Path); }

void SaveOption::RenewSelect() {
    if (BackGround) BackGround->SetColor(kRowColor);
}

void SaveOption::Select(bool withSound) {
    if (withSound) PlayUiClip("ButtonClick", transform()->position());
    if (ChooseSave* chooser = ChooseSave::Instance()) chooser->RenewSelect(this);
    // Coloured after the chooser's RenewSelect, so this row ends in the selected colour whatever
    // that call did to the row backgrounds.
    if (BackGround) BackGround->SetColor(kSelectedColor);
}

bool SaveOption::IsSelectedColor() const { return BackGround && BackGround->color() == kSelectedColor; }

void SaveOption::OnPointerClick() { Select(true); }

void SaveOption::OnPointerEnter() {
    if (SaveNameText) SaveNameText->SetColor(eng::Color::White());
}

void SaveOption::OnPointerExit() {
    if (SaveNameText) SaveNameText->SetColor(kNameColor);
}
