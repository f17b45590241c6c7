#pragma once
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/World.h"
#include "frontend/NameDialog.h"

// The new-profile dialog: a name input, confirm and cancel. Activated and deactivated; opened
// with cancelling refused at first start and when no profile is left.
class AddUser : public NameDialog {
    ENG_SINGLETON(AddUser)
public:
    // Sets CanCancel and opens the dialog over the modal background, ready for typing.
    virtual void Display(bool canCancel);
    // Creates the profile from the typed name: an empty, listed or unusable name shows its error
    // line for 3 s; otherwise the folder and its profile file are made, the profile is loaded and
    // the dialog closes.
    void Confirm();
    // Closes the dialog, or only buzzes while cancelling is refused.
    void Cancel();
    // The buzzer and the "name taken" error line for 3 s (restarted by a new call).
    void RepeatLog();

    bool CanCancel = false;

protected:
    void Submit() override { Confirm(); }
};
