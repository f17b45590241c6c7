/*
 * Handles the typed name of a dialog. Return reaches the derived Submit through the field's
 * onSubmit or, when the field does not have the keys, through Update. NameError turns a name into
 * a wording from Lines, and ShowError displays such a wording until its routine hides it again.
 */
#include "frontend/NameDialog.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frontend/ChooseSave.h"
#include "frontend/ProfileFiles.h"
#include "hud/UIManager.h"
#include "hud/UiSound.h"

void NameDialog::BindField(eng::InputField* field) {
    inputField = field;
    if (!field) return;
    // The callback tests this Ref before it touches the dialog, and ignores a submit while the
    // dialog is closed.
    eng::Ref<NameDialog> self(this);
    field->onSubmit.Add(this, [self](const std::string&) {
        if (self && self->IsOpen()) self->Submit();
    });
}

bool NameDialog::IsOpen() const { return gameObject()->activeInHierarchy(); }

bool NameDialog::ErrorShown() const { return Errortext && Errortext->transform()->localScale().x > 0.0f; }

std::string NameDialog::NameError(const std::string& name, const SaveOption* self) const {
    using Fault = ProfileFiles::NameFault;
    const Fault fault = ProfileFiles::CheckName(name);
    // Empty is answered before the chooser is asked. The other faults come after it, so a listed
    // name that is also too long reads as listed.
    if (fault == Fault::Empty) return Lines.empty;
    ChooseSave* chooser = ChooseSave::Instance();
    if (chooser && chooser->CheckNameRepeat(name, self)) return Lines.listed;
    switch (fault) {
        case Fault::None:
            return {};
        case Fault::Empty:
            return Lines.empty;
        case Fault::TooLong:
            return Lines.tooLong;
        case Fault::BadCharacter:
            return Lines.badCharacter;
        case Fault::BadEdge:
            return Lines.badEdge;
        case Fault::Reserved:
            return Lines.reserved;
    }
    return Lines.badCharacter;
}

void NameDialog::Update() {
    UIManager* ui = UIManager::Instance();
    // Only the change from unfocused to focused activates the field. Doing it every frame would
    // take the keys back as soon as the player clicked elsewhere in the dialog.
    const bool focused = !ui || ui->IsFocused(gameObject());
    // Back in front (a question over the dialog was answered "no"): the field takes the keys.
    if (focused && !hadFocus_) FocusField();
    hadFocus_ = focused;
    if (!focused) return;                               // a question stands in front
    if (inputField && inputField->isFocused()) return;  // the field confirms through its submit
    if (eng::Input::Instance()->GetSubmitDown()) Submit();
}

// Makes the next opening count as a new gain of focus in Update.
void NameDialog::OnDisable() { hadFocus_ = false; }

void NameDialog::OpenDialog() {
    transform()->SetAsLastSibling();  // over the chooser that may have asked
    if (UIManager* ui = UIManager::Instance())
        ui->OpenAndFocusUI(gameObject());
    else
        gameObject()->SetActive(true);
    FocusField();
}

void NameDialog::FocusField() {
    if (inputField) inputField->ActivateInputField();
}

void NameDialog::ShowError(const std::string& text) {
    // The old countdown has to stop first: with a second error 2 s after the first, it would hide
    // the new line after only 1 s.
    StopRoutine(ErrortextCoroutine);
    PlayUiClip("Buzzer", transform()->position());
    if (ErrortextLabel) ErrortextLabel->SetText(text);
    // A closed dialog gets the buzzer and the text, but the line is not scaled up and no countdown
    // starts.
    if (!IsOpen()) return;
    ErrortextCoroutine = StartRoutine(ErrorLine());
    FocusField();
}

void NameDialog::HideError() {
    if (Errortext) Errortext->transform()->SetLocalScale({0.0f, 0.0f});
}

eng::Routine NameDialog::ErrorLine() {
    if (Errortext) Errortext->transform()->SetLocalScale({1.0f, 1.0f});
    co_await eng::Wait(kErrorSeconds);
    HideError();
}
