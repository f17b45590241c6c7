#pragma once
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

class ConfirmPanel;
class LogPanel;

namespace eng {
class GameObject;
class InputField;
}  // namespace eng

// The interface shell: the shared modal background that sits directly behind the focused panel,
// and the shared confirmation and message panels.
//
// Panels focused one over another form a stack. A panel counts as open while it is active and
// not scaled to 0. Whenever the focused panel closes, the background goes back behind the
// nearest panel below it that is still open, so every open dialog stays modal until it closes;
// only when none is left does the background hide. The keyboard follows: a field of a panel that
// loses the focus lets go of the keys and takes them back when its panel is focused again.
class UIManager : public eng::Behaviour {
    ENG_SINGLETON(UIManager)
public:
    // Activates the panel (none may be given: the background then blocks everything, as during
    // the adventure's opening), moves the modal background directly behind it in drawing order
    // and shows the background. The panel's scale is left alone.
    void OpenAndFocusUI(eng::GameObject* panel);
    // The focused panel is done: the background goes behind the topmost panel of the stack that
    // is still open, or hides and moves back to the first place in drawing order when none is.
    void CloseUI();
    // Whether the modal background is shown and sits directly behind this panel.
    bool IsFocused(const eng::GameObject* panel) const;
    // Active in the hierarchy and not scaled to 0.
    static bool IsOpen(const eng::GameObject* panel);

    void LateUpdate() override;

    eng::Ref<eng::GameObject> ModalBackground;
    eng::Ref<::ConfirmPanel> ConfirmPanel;
    eng::Ref<::LogPanel> LogPanel;

private:
    struct Focus {
        eng::Ref<eng::GameObject> panel;
        eng::Ref<eng::InputField> field;  // had the keys when the panel lost the focus
    };
    void PlaceBehind(eng::GameObject* panel);
    // Takes the keys from a field outside `panel` (any field when there is none), remembering it
    // with the stacked panel that holds it.
    void TakeKeysOutside(eng::GameObject* panel);
    void GiveKeysBack(Focus& entry);
    void Prune();
    // Focuses the topmost open panel of the stack, or hides the background.
    void Settle();

    std::vector<Focus> stack_;  // the last one is focused
    bool blank_ = false;        // focused with no panel
};
