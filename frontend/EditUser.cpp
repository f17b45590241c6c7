#include "frontend/EditUser.h"

#include "engine/io/File.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "frontend/ChooseSave.h"
#include "frontend/ProfileFiles.h"
#include "frontend/ProfileGame.h"
#include "frontend/SaveOption.h"
#include "hud/ConfirmPanel.h"
#include "hud/UIManager.h"
#include "hud/UiSound.h"

void EditUser::Display(const std::string& playerName) {
    StopAllRoutines();
    ErrortextCoroutine = {};
    HideError();
    if (inputField) inputField->SetText(playerName);
    OpenDialog();
}

void EditUser::EditConfirm() {
    ChooseSave* chooser = ChooseSave::Instance();
    SaveOption* row = chooser ? chooser->SelectedSaveOption.Get() : nullptr;
    const std::string newName = inputField ? inputField->text() : std::string();
    if (row && newName != row->userSave.playerName) {
        if (std::string error = NameError(newName, row); !error.empty()) {
            ShowError(error);
            return;
        }
        const std::string oldName = row->userSave.playerName;
        UserSave save = row->userSave;
        save.playerName = newName;
        // Only the name inside the file changes; the folder keeps its name.
        if (!ProfileFiles::WriteProfile(row->Path, save)) {
            ShowError(Lines.renameFailed);
            return;
        }
        // The loaded profile stays loaded under its new name.
        const UserSave* current = ProfileGame::CurrentProfile();
        if (current && current->playerName == oldName &&
            ProfileFiles::SameFolder(ProfileGame::CurrentFolder(), row->Path))
            ProfileGame::RenameCurrent(newName);
        inputField->Clear();
    }
    if (chooser) {
        chooser->LoadSavegroup();
        chooser->FocusIfOpen();
    }
    EditCancel();
}

void EditUser::EditCancel() {
    StopAllRoutines();
    ErrortextCoroutine = {};
    HideError();
    if (ChooseSave* chooser = ChooseSave::Instance()) chooser->FocusIfOpen();
    gameObject()->SetActive(false);
}

void EditUser::OpenDelete() {
    ChooseSave* chooser = ChooseSave::Instance();
    SaveOption* row = chooser ? chooser->SelectedSaveOption.Get() : nullptr;
    UIManager* ui = UIManager::Instance();
    if (!row || !ui || !ui->ConfirmPanel) return;
    eng::Ref<EditUser> self(this);
    // "No" brings the focus back here: this dialog is still open below the question.
    ui->ConfirmPanel->InitEvent(
        [self] {
            if (!self) return;
            PlayUiClip("ButtonClick", self->transform()->position());
            self->DeleteConfirm();
        },
        "确定删除该玩家？", row->userSave.playerName, "*删除后将不可恢复*", nullptr);
}

void EditUser::DeleteConfirm() {
    ChooseSave* chooser = ChooseSave::Instance();
    if (!chooser) return;
    if (SaveOption* row = chooser->SelectedSaveOption.Get()) {
        row->DeleteSave();
        // The profile that was loaded is gone: nothing names it any more (the sign, the settings
        // file), and the rebuild loads the first one left or asks for a new one.
        if (ProfileFiles::SameFolder(ProfileGame::CurrentFolder(), row->Path) &&
            !eng::File::Exists(ProfileFiles::ProfileFile(row->Path)))
            ProfileGame::UnloadCurrent();
    }
    chooser->SelectedSaveOption.Reset();
    chooser->LoadSavegroup();
    chooser->FocusIfOpen();
    EditCancel();
    if (ConfirmDelete) ConfirmDelete->transform()->SetLocalScale({0.0f, 0.0f});
}

void EditUser::DeleteCancel() {
    if (UIManager* ui = UIManager::Instance()) ui->OpenAndFocusUI(gameObject());
    if (ConfirmDelete) ConfirmDelete->transform()->SetLocalScale({0.0f, 0.0f});
}
