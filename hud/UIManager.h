#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

class ConfirmPanel;
class LogPanel;

namespace eng {
class GameObject;
}

// The interface shell: the shared modal background that sits directly behind the focused panel,
// and the shared confirmation and message panels.
class UIManager : public eng::Behaviour {
    ENG_SINGLETON(UIManager)
public:
    // Activates the panel (none may be given), moves the modal background directly behind it in
    // drawing order and shows the background. The panel's scale is left alone.
    void OpenAndFocusUI(eng::GameObject* panel);
    // Hides the modal background and moves it back to the first place in drawing order.
    void CloseUI();
    // Whether the modal background is shown and sits directly behind this panel.
    bool IsFocused(const eng::GameObject* panel) const;

    eng::Ref<eng::GameObject> ModalBackground;
    eng::Ref<::ConfirmPanel> ConfirmPanel;
    eng::Ref<::LogPanel> LogPanel;

protected:
    void Awake() override { world().SetInstance(this); }
};
