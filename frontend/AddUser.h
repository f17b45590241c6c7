#pragma once
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"

namespace eng {
class GameObject;
class InputField;
class Text;
}  // namespace eng

// The new-profile dialog: a name input, confirm and cancel. Activated and deactivated; opened
// with cancelling refused at first start and when no profile is left.
class AddUser : public eng::Behaviour {
    ENG_SINGLETON(AddUser)
public:
    static constexpr float kErrorSeconds = 3.0f;

    // Sets CanCancel and opens the dialog over the modal background, ready for typing.
    virtual void Display(bool canCancel);
    // Creates the profile from the typed name: an empty name does nothing; a listed or unusable
    // name shows the error line for 3 s; otherwise the folder and its profile file are made, the
    // profile is loaded and the dialog closes.
    void Confirm();
    // Closes the dialog, or only buzzes while cancelling is refused.
    void Cancel();
    // The buzzer and the "name taken" error line for 3 s (restarted by a new call).
    void RepeatLog();
    bool IsOpen() const;
    bool ErrorShown() const;

    void Update() override;
    void LateUpdate() override;

    eng::Ref<eng::InputField> inputField;
    eng::Ref<eng::GameObject> Errortext;
    eng::Ref<eng::Text> ErrortextLabel;  // the text of the error line
    eng::RoutineHandle ErrortextCoroutine;
    bool CanCancel = false;

    // Wordings of the error line.
    std::string RepeatNameLog = "该名字已存在！";
    std::string BadNameLog = "名字含有不能使用的字符！";
    std::string CreateFailLog = "无法创建该玩家！";

protected:
    void Awake() override { world().SetInstance(this); }

private:
    void ShowError(const std::string& text);
    void HideError();
    eng::Routine ErrorLine();
};
