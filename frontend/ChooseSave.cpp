/*
 * Runs the profile chooser. LoadSavegroup turns each readable profile folder into a row, and
 * Content's child order decides where LayoutRows puts it. The row in SelectedSaveOption is what
 * Confirm and ShowEditUser act on. LoadSave and Cancel both end in ClearOptions, so no row pointer
 * may be used after them. The chooser stays active while closed, and only its scale tells IsOpen
 * the difference.
 */
#include "frontend/ChooseSave.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "frontend/AddUser.h"
#include "frontend/EditUser.h"
#include "frontend/ProfileFiles.h"
#include "frontend/ProfileGame.h"
#include "frontend/SaveOption.h"
#include "hud/UIManager.h"

namespace {
// Six visible rows at this step have their centres from 155 down to 155 - 5 * 62 = -155.
constexpr float kRowStep = 62.0f;
constexpr float kFirstRowY = 155.0f;  // row centre of the top row inside the list box
}  // namespace

// Answers from the listed rows, not from the disk: once ClearOptions has emptied the list, it
// returns false for every name.
bool ChooseSave::CheckNameRepeat(const std::string& name, const ::SaveOption* except) const {
    return std::any_of(saveOptions.begin(), saveOptions.end(), [&](const eng::Ref<::SaveOption>& r) {
        return r && r.Get() != except && ProfileFiles::SameName(r->userSave.playerName, name);
    });
}

void ChooseSave::LoadSavegroup() {
    ClearOptions();
    if (Content && SaveOption) {
        for (const std::string& folder : ProfileFiles::ListProfileFolders()) {
            std::optional<UserSave> save = ProfileFiles::ReadProfile(folder);
            // A folder whose profile cannot be read gets no row, and the others still load.
            if (!save) continue;
            eng::GameObject* obj = world().Instantiate(SaveOption, Content->transform());
            auto* row = obj ? obj->GetComponent<::SaveOption>() : nullptr;
            if (!row) continue;
            saveOptions.emplace_back(row);
            row->GetSaveinfo(*save, folder);
            obj->transform()->SetLocalScale({1.0f, 1.0f});
        }
    }
    scrollRow_ = 0;
    if (const UserSave* current = ProfileGame::CurrentProfile()) {
        for (auto& ref : saveOptions) {
            if (!ref || ref->userSave.playerName != current->playerName) continue;
            ref->Select(false);
            // LayoutRows walks Content's children, so this alone brings the row to the top;
            // saveOptions keeps the folder order.
            ref->transform()->SetAsFirstSibling();
            LayoutRows();
            return;
        }
    }
    if (saveOptions.empty()) {
        // Closing comes before opening the dialog, because Cancel also calls CloseUI, which hides
        // the modal background.
        Cancel();
        if (AddUser) AddUser->Display(false);
        return;
    }
    ::SaveOption* first = saveOptions.front().Get();
    first->Select(false);
    LayoutRows();
    // This closes the chooser again and destroys the rows, so first is dead afterwards and nothing
    // may follow.
    LoadSave(first->userSave, first->Path);
}

void ChooseSave::LoadSave(const UserSave& saveUser, const std::string& path) {
    // The arguments can refer into a row, as they do from LoadSavegroup, so they are used before
    // Cancel destroys the rows.
    ProfileGame::LoadSave(saveUser, path);
    Cancel();
}

void ChooseSave::Confirm() {
    ::SaveOption* row = SelectedSaveOption.Get();
    if (!row) return;
    // Copied: loading closes the chooser, which removes the row.
    UserSave save = row->userSave;
    std::string path = row->Path;
    LoadSave(save, path);
}

void ChooseSave::Cancel() {
    ClearOptions();
    transform()->SetLocalScale({0.0f, 0.0f});
    if (UIManager* ui = UIManager::Instance()) ui->CloseUI();
}

void ChooseSave::ShowAddUser() {
    if (AddUser) AddUser->Display(true);
}

void ChooseSave::ShowEditUser() {
    ::SaveOption* row = SelectedSaveOption.Get();
    if (!row || !EditUser) return;
    EditUser->Display(row->userSave.playerName);
}

void ChooseSave::ClearOptions() {
    for (auto& ref : saveOptions) {
        if (!ref) continue;
        // Deactivated as well as destroyed, so that LayoutRows passes over an old row that is
        // still among Content's children.
        ref->gameObject()->SetActive(false);
        world().Destroy(ref->gameObject());
    }
    saveOptions.clear();
    SelectedSaveOption.Reset();
}

void ChooseSave::RenewSelect(::SaveOption* row) {
    SelectedSaveOption = row;
    for (auto& ref : saveOptions)
        if (ref) ref->RenewSelect();
}

void ChooseSave::Open() {
    // The scale is set before the rebuild, since LoadSavegroup may close the chooser. Set
    // afterwards, it would show an empty list; in this order FocusIfOpen sees the closed state and
    // does nothing.
    transform()->SetLocalScale({1.0f, 1.0f});
    LoadSavegroup();
    FocusIfOpen();
}

bool ChooseSave::IsOpen() const {
    return gameObject()->activeInHierarchy() && transform()->localScale().x > 0.0f;
}

void ChooseSave::FocusIfOpen() {
    if (!IsOpen()) return;
    if (UIManager* ui = UIManager::Instance()) ui->OpenAndFocusUI(gameObject());
}

void ChooseSave::Scroll(int rows) {
    // The highest allowed top row: 9 rows give 9 - 6 = 3, while 4 rows give 0, so a short list
    // cannot scroll.
    const int most = std::max(0, static_cast<int>(saveOptions.size()) - kVisibleRows);
    scrollRow_ = std::clamp(scrollRow_ + rows, 0, most);
    LayoutRows();
}

void ChooseSave::Update() {
    if (!IsOpen()) return;
    UIManager* ui = UIManager::Instance();
    if (ui && !ui->IsFocused(gameObject())) return;  // a dialog stands in front
    // Only the sign counts: the list moves one row per frame, however far the wheel turned.
    float wheel = eng::Input::Instance()->wheel();
    if (wheel > 0.0f)
        Scroll(-1);
    else if (wheel < 0.0f)
        Scroll(1);
}

void ChooseSave::LayoutRows() {
    if (!Content) return;
    int index = 0;
    for (eng::Transform* child : Content->transform()->children()) {
        eng::GameObject* obj = child->gameObject();
        if (obj->isDestroyed() || !obj->activeSelf() || !obj->GetComponent<::SaveOption>()) continue;
        const int shown = index - scrollRow_;
        // Counted before the RectTransform check, so a row without one still takes up its place.
        ++index;
        auto* rt = obj->GetComponent<eng::RectTransform>();
        if (!rt) continue;
        const bool visible = shown >= 0 && shown < kVisibleRows;
        child->SetLocalScale(visible ? eng::Vec2{1.0f, 1.0f} : eng::Vec2{0.0f, 0.0f});
        // With scrollRow_ 2, the row at index 4 has shown 2 and lands at 155 - 62 * 2 = 31. Index
        // 1 gives -1, so that row is scaled to 0 and parked at the top position.
        rt->SetAnchoredPosition({0.0f, kFirstRowY - kRowStep * static_cast<float>(visible ? shown : 0)});
    }
}
