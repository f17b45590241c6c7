#pragma once
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace eng {
class GameObject;
class InputField;
}  // namespace eng

// The edit dialog of the selected profile: rename it, or delete it after the shared confirmation
// panel asked. Activated and deactivated.
class EditUser : public eng::Behaviour {
    ENG_SINGLETON(EditUser)
public:
    // Opens the dialog over the modal background with the name in its input.
    void Display(const std::string& playerName);
    // Renames the selected profile when the new name is not empty, differs and is not listed;
    // either way the list is rebuilt and the dialog closes.
    void EditConfirm();
    // Focuses the chooser (while it is open) and closes the dialog.
    void EditCancel();
    // Asks "确定删除该玩家？" on the shared confirmation panel.
    void OpenDelete();
    // Deletes the selected profile's folder, rebuilds the list and closes the dialog.
    void DeleteConfirm();
    // The cancel of the dialog's own confirmation part.
    void DeleteCancel();
    bool IsOpen() const;

    eng::Ref<eng::GameObject> ConfirmDelete;
    eng::Ref<eng::InputField> inputField;

protected:
    void Awake() override { world().SetInstance(this); }
};
