#pragma once
#include <string>
#include <vector>

#include "core/SaveRecords.h"
#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

class AddUser;
class EditUser;
class SaveOption;

// The profile chooser: one row per profile folder, the current profile first and selected, and
// the buttons to load, add, edit and close. Shown and hidden by scaling it to 1 or 0.
class ChooseSave : public eng::Behaviour {
    ENG_SINGLETON(ChooseSave)
public:
    // Rows that fit the list box; more scroll (wheel or the arrow buttons).
    static constexpr int kVisibleRows = 6;

    // Whether a listed row shows exactly this name.
    // Whether another profile has this name, letters compared without case: on storage that
    // ignores case (phones' shared storage, some desktops) "Bob" and "bob" would be one folder.
    // `except` (the row being renamed) does not count.
    bool CheckNameRepeat(const std::string& name, const ::SaveOption* except = nullptr) const;
    // Rebuilds the rows from the profile folders and settles the selection: the current profile
    // first and selected; no rows: the chooser closes and the new-profile dialog opens with
    // cancelling refused; rows without the current profile: the first one is loaded.
    void LoadSavegroup();
    // Makes the profile current and closes the chooser.
    void LoadSave(const UserSave& saveUser, const std::string& path);
    // Loads the selected row.
    void Confirm();
    // Closes the chooser: no rows, scale 0, modal background hidden.
    void Cancel();
    void ShowAddUser();
    // With a selected row: the edit dialog with the selected name in its input.
    void ShowEditUser();
    void ClearOptions();
    // Makes the row the selection and gives every row the normal background.
    void RenewSelect(::SaveOption* row);

    // The press on the change-user sign: scale 1, rebuild, focus.
    void Open();
    bool IsOpen() const;
    // Focuses the chooser (modal background behind it) only while it is open.
    void FocusIfOpen();
    // Moves the list by rows (negative: up), kept inside the list.
    void Scroll(int rows);
    int scrollRow() const { return scrollRow_; }

    void Update() override;

    eng::Template SaveOption;  // the row template
    eng::Ref<eng::GameObject> Content;
    eng::Ref<::AddUser> AddUser;
    eng::Ref<::EditUser> EditUser;
    eng::Ref<::SaveOption> SelectedSaveOption;
    std::vector<eng::Ref<::SaveOption>> saveOptions;

protected:
private:
    void LayoutRows();
    int scrollRow_ = 0;
};
