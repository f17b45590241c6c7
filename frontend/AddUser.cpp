#include "frontend/AddUser.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/io/File.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frontend/ChooseSave.h"
#include "frontend/ProfileFiles.h"
#include "frontend/ProfileGame.h"
#include "hud/UIManager.h"
#include "hud/UiSound.h"

void AddUser::Display(bool canCancel) {
    CanCancel = canCancel;
    transform()->SetAsLastSibling();  // over the chooser that may have asked
    if (UIManager* ui = UIManager::Instance())
        ui->OpenAndFocusUI(gameObject());
    else
        gameObject()->SetActive(true);
    if (inputField) inputField->ActivateInputField();
}

void AddUser::Confirm() {
    if (!IsOpen() || !inputField) return;
    const std::string name = inputField->text();
    if (name.empty()) return;
    ChooseSave* chooser = ChooseSave::Instance();
    if (chooser && chooser->CheckNameRepeat(name)) {
        RepeatLog();
        return;
    }
    // The typed name becomes a folder inside the saves folder, so only a plain name will do.
    if (!ProfileFiles::IsUsableName(name)) {
        ShowError(BadNameLog);
        return;
    }
    const std::string folder = ProfileFiles::NewFolderPath(name);
    UserSave save;
    save.playerName = name;
    auto made = eng::File::CreateFolder(folder);
    if (!made || !ProfileFiles::WriteProfile(folder, save)) {
        if (!made) eng::Log::Error("profile folder not created: " + made.error());
        ShowError(CreateFailLog);
        return;
    }
    inputField->Clear();
    if (chooser)
        chooser->LoadSave(save, folder);
    else
        ProfileGame::LoadSave(save, folder);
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
    HideError();
    if (inputField) inputField->Clear();
    gameObject()->SetActive(false);
    if (ChooseSave* chooser = ChooseSave::Instance()) chooser->FocusIfOpen();
}

void AddUser::RepeatLog() { ShowError(RepeatNameLog); }

bool AddUser::IsOpen() const { return gameObject()->activeInHierarchy(); }

bool AddUser::ErrorShown() const { return Errortext && Errortext->transform()->localScale().x > 0.0f; }

void AddUser::Update() {
    if (eng::Input::Instance()->GetSubmitDown()) Confirm();
}

void AddUser::LateUpdate() {
    // A dialog that cannot be cancelled stays modal, even when a panel closing over it hid the
    // background (the last profile deleted through the confirmation panel).
    if (CanCancel) return;
    UIManager* ui = UIManager::Instance();
    if (ui && ui->ModalBackground && !ui->ModalBackground->activeSelf()) ui->OpenAndFocusUI(gameObject());
}

void AddUser::ShowError(const std::string& text) {
    StopRoutine(ErrortextCoroutine);
    PlayUiClip("Buzzer", transform()->position());
    if (ErrortextLabel) ErrortextLabel->SetText(text);
    if (!IsOpen()) return;
    ErrortextCoroutine = StartRoutine(ErrorLine());
}

void AddUser::HideError() {
    if (Errortext) Errortext->transform()->SetLocalScale({0.0f, 0.0f});
}

eng::Routine AddUser::ErrorLine() {
    if (Errortext) Errortext->transform()->SetLocalScale({1.0f, 1.0f});
    co_await eng::Wait(kErrorSeconds);
    HideError();
}
