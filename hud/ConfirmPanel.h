#pragma once
#include <functional>
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

// The shared yes/no panel: a title, a content line and a warning line. Shown and hidden by
// scaling it to 1 or 0.
class ConfirmPanel : public eng::Behaviour {
public:
    // Shows the panel with the three texts over the modal background. Yes runs the action, then
    // hides the panel; no hides the panel and focuses `focus` again. Without a `focus`, and after
    // yes, the background goes back behind the dialog still open below (UIManager.CloseUI), or
    // hides when there is none.
    void InitEvent(std::function<void()> action, const std::string& title, const std::string& content,
                   const std::string& warn, eng::GameObject* focus);
    void Yes();
    void No();
    void Confirm() { Yes(); }
    void Cancel() { No(); }
    bool IsShown() const;

    eng::Ref<eng::Text> TitleText;
    eng::Ref<eng::Text> ContentText;
    eng::Ref<eng::Text> WarnText;

private:
    void Hide();
    std::function<void()> action_;
    eng::Ref<eng::GameObject> focus_;
    int asked_ = 0;  // counts InitEvent calls, so Yes can tell that its action asked a new question
};
