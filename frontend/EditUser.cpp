#include "frontend/EditUser.h"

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
    transform()->SetAsLastSibling();  // over the chooser
    if (UIManager* ui = UIManager::Instance())
        ui->OpenAndFocusUI(gameObject());
    else
        gameObject()->SetActive(true);
    if (inputField) {
        inputField->SetText(playerName);
        inputField->ActivateInputField();
    }
}

void EditUser::EditConfirm() {
    ChooseSave* chooser = ChooseSave::Instance();
    SaveOption* row = chooser ? chooser->SelectedSaveOption.Get() : nullptr;
    const std::string newName = inputField ? inputField->text() : std::string();
    if (row && !newName.empty() && newName != row->userSave.playerName && !chooser->CheckNameRepeat(newName)) {
        const std::string oldName = row->userSave.playerName;
        UserSave save = row->userSave;
        save.playerName = newName;
        // Only the name inside the file changes; the folder keeps its name.
        if (ProfileFiles::WriteProfile(row->Path, save)) {
            // The loaded profile stays loaded under its new name.
            const UserSave* current = ProfileGame::CurrentProfile();
            if (current && current->playerName == oldName &&
                ProfileFiles::SameFolder(ProfileGame::CurrentFolder(), row->Path))
                ProfileGame::RenameCurrent(newName);
        }
        inputField->Clear();
    }
    if (chooser) {
        chooser->LoadSavegroup();
        chooser->FocusIfOpen();
    }
    EditCancel();
}

void EditUser::EditCancel() {
    if (ChooseSave* chooser = ChooseSave::Instance()) chooser->FocusIfOpen();
    gameObject()->SetActive(false);
}

void EditUser::OpenDelete() {
    ChooseSave* chooser = ChooseSave::Instance();
    SaveOption* row = chooser ? chooser->SelectedSaveOption.Get() : nullptr;
    UIManager* ui = UIManager::Instance();
    if (!row || !ui || !ui->ConfirmPanel) return;
    eng::Ref<EditUser> self(this);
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
    if (SaveOption* row = chooser->SelectedSaveOption.Get()) row->DeleteSave();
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

bool EditUser::IsOpen() const { return gameObject()->activeInHierarchy(); }
