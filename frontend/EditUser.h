#pragma once
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/World.h"
#include "frontend/NameDialog.h"

namespace eng {
class GameObject;
}  // namespace eng

// The edit dialog of the selected profile: rename it, or delete it after the shared confirmation
// panel asked. Activated and deactivated.
class EditUser : public NameDialog {
    ENG_SINGLETON(EditUser)
public:
    // Opens the dialog over the modal background with the name in its input, ready for typing.
    void Display(const std::string& playerName);
    // Renames the selected profile. The same name changes nothing and closes the dialog; a name
    // that profile creation would refuse shows the same error line and keeps the dialog open;
    // otherwise the new name is written, the list is rebuilt and the dialog closes.
    void EditConfirm();
    // Focuses the chooser (while it is open) and closes the dialog.
    void EditCancel();
    // Asks "确定删除该玩家？" on the shared confirmation panel.
    void OpenDelete();
    // Deletes the selected profile's folder, rebuilds the list and closes the dialog.
    void DeleteConfirm();
    // The cancel of the dialog's own confirmation part.
    void DeleteCancel();

    eng::Ref<eng::GameObject> ConfirmDelete;

protected:
    void Submit() override { EditConfirm(); }
};
