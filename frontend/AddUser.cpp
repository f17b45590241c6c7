/*
 * Turns a typed name into a new profile: the name is checked, a folder and profile file are
 * written, and the save is loaded through the save chooser if there is one, or directly otherwise.
 * A failure at any step shows an error and leaves the dialog open with the text in place.
 */
#include "frontend/AddUser.h"

#include "engine/base/Log.h"
#include "engine/io/File.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "frontend/ChooseSave.h"
#include "frontend/ProfileFiles.h"
#include "frontend/ProfileGame.h"
#include "hud/UIManager.h"
#include "hud/UiSound.h"

void AddUser::Display(bool canCancel) {
    CanCancel = canCancel;
    OpenDialog();
}

void AddUser::Confirm() {
    if (!IsOpen() || !inputField) return;
    const std::string name = inputField->text();
    // The typed name becomes a folder inside the saves folder, so only a plain name will do.
    if (std::string error = NameError(name); !error.empty()) {
        ShowError(error);
        return;
    }
    const std::string folder = ProfileFiles::NewFolderPath(name);
    UserSave save;
    save.playerName = name;
    auto made = eng::File::CreateFolder(folder);
    // The file is written only once the folder exists, since a failed creation short-circuits the
    // test.
    if (!made || !ProfileFiles::WriteProfile(folder, save)) {
        if (!made) eng::Log::Error("profile folder not created: " + made.error());
        ShowError(Lines.createFailed);
        return;
    }
    inputField->Clear();
    if (ChooseSave* chooser = ChooseSave::Instance())
        chooser->LoadSave(save, folder);
    else
        ProfileGame::LoadSave(save, folder);
    // Cancel does the closing, and it would only buzz if the dialog had been opened with
    // cancelling refused.
    CanCancel = true;
    Cancel();
    if (UIManager* ui = UIManager::Instance()) ui->CloseUI();
}

void AddUser::Cancel() {
    if (!CanCancel) {
        PlayUiClip("Buzzer", transform()->position());
        return;
    }
    StopAllRoutines();
    ErrortextCoroutine = {};
    // With the routines stopped nothing timed is left to take the error line down, so it is hidden
    // directly.
    HideError();
    if (inputField) inputField->Clear();
    gameObject()->SetActive(false);
    if (ChooseSave* chooser = ChooseSave::Instance()) chooser->FocusIfOpen();
}

void AddUser::RepeatLog() { ShowError(Lines.listed); }
