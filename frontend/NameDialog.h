#pragma once
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class GameObject;
class InputField;
class Text;
}  // namespace eng

// Wordings of the name dialogs' error line.
class SaveOption;

struct NameLines {
    std::string empty = "请输入名字！";
    std::string listed = "该名字已存在！";
    std::string tooLong = "名字太长！";
    std::string badCharacter = "名字含有不能使用的字符！";
    std::string badEdge = "名字首尾不能有空格，末尾不能是点！";
    std::string reserved = "该名字不能使用！";
    std::string createFailed = "无法创建该玩家！";
    std::string renameFailed = "无法重命名该玩家！";
};

// What the new-profile and the edit dialogs share: the name input, which has the keys whenever
// the dialog opens and after every error, Return to confirm, and the error line that shows for
// 3 s with the buzzer when a typed name is refused.
class NameDialog : public eng::Behaviour {
public:
    static constexpr float kErrorSeconds = 3.0f;

    // The field of the dialog; Return in it confirms.
    void BindField(eng::InputField* field);
    bool IsOpen() const;
    bool ErrorShown() const;
    // The error line for a typed name, empty when the name may be used: an empty name, a name
    // the chooser lists, then the rules of folder names.
    // `self`: the profile row being renamed, which may keep its own name in other letter case.
    std::string NameError(const std::string& name, const SaveOption* self = nullptr) const;

    // Gives the field the keys when the dialog comes back in front; Return confirms while the
    // field does not have the keys (the player clicked elsewhere in the dialog).
    void Update() override;

    eng::Ref<eng::InputField> inputField;
    eng::Ref<eng::GameObject> Errortext;
    eng::Ref<eng::Text> ErrortextLabel;  // the text of the error line
    eng::RoutineHandle ErrortextCoroutine;
    NameLines Lines;

protected:
    // The dialog's confirm.
    virtual void Submit() = 0;
    // Over whichever panel asked, focused, the field taking the keys.
    void OpenDialog();
    void FocusField();
    // Buzzer and the error line for 3 s (a new one restarts the 3 s); the field keeps the keys.
    void ShowError(const std::string& text);
    void HideError();
    void OnDisable() override;

private:
    bool hadFocus_ = false;
    eng::Routine ErrorLine();
};
