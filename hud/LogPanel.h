#pragma once
#include <functional>
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

// The shared message box: a text and one button. Activated and deactivated.
class LogPanel : public eng::Behaviour {
public:
    // Shows the box over the modal background with the text and its button, labelled "确定",
    // which runs confirmAction once.
    void DisplayLog(const std::string& logContent, std::function<void()> confirmAction);
    // Hides the button (a message the player only waits on, such as "连接中...").
    void CancelConfirm();
    // The button: click sound, the kept action (once), then the box closes.
    void Confirm();

    eng::Ref<eng::Text> LogText;
    eng::Ref<eng::GameObject> ConfirmButton;
    eng::Ref<eng::Text> ButtonText;

private:
    std::function<void()> confirmAction_;
    int shown_ = 0;  // counts DisplayLog calls, so Confirm can tell that its action showed a new message
};
