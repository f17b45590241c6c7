/*
 * Shows one level as a tile and turns pointer events into a selection. OpenInit stores the level
 * and sets preview, name and lock; the lock image's scale is the only lock state, and IsLocked
 * reads it back. A press ends in the selector's SelectThis, and the background colour follows the
 * selector's selected level, not a flag kept here.
 */
#include "frontend/LevelDisPlay.h"

#include "core/AudioManager.h"
#include "core/LV.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/LevelSelector.h"
#include "hud/UiKit.h"

namespace {
void SetScale(eng::Image* image, float s) {
    if (image) image->transform()->SetLocalScale({s, s});
}
}  // namespace

void LevelDisPlay::OpenInit(const std::optional<LvSave>& info, const std::optional<LvSave>& lastInfo) {
    lVInfo = info;
    SetScale(LockImg.Get(), 1.0f);
    if (eng::Image* preview = MapImage.Get()) preview->SetColor(kLockedPreview);
    // An empty tile keeps its lock at scale 1; hover and Press leave early because lVInfo is none.
    if (!info) {
        if (eng::Text* text = LevelText.Get()) text->SetText(kEmptyText);
        if (eng::Image* preview = MapImage.Get()) preview->SetSprite(std::string());
        return;
    }
    LevelSelector* selector = LevelSelector::Instance();
    LevelSelector::Preview preview =
        LevelSelector::LoadPreview(info->LvId, selector ? selector->IsEasy : true);
    if (eng::Image* image = MapImage.Get()) image->SetSprite(preview.sprite);
    if (eng::Text* text = LevelText.Get()) text->SetText(preview.name);
    if (IsSelectedLevel())
        if (eng::Image* back = REnderer.Get()) back->SetColor(kHover);
    // A pass on one difficulty is enough: PassNum 0 with HardPNum 1 before it opens this tile.
    const bool open = !lastInfo || lastInfo->PassNum > 0 || lastInfo->HardPNum > 0;
    if (open) {
        SetScale(LockImg.Get(), 0.0f);
        if (eng::Image* image = MapImage.Get()) image->SetColor(kNormal);
    }
}

bool LevelDisPlay::IsLocked() const {
    // A tile without a lock image counts as open.
    eng::Image* lock = LockImg.Get();
    return lock && lock->transform()->localScale().x > 0.0f;
}

bool LevelDisPlay::IsSelectedLevel() const {
    LevelSelector* selector = LevelSelector::Instance();
    return lVInfo && selector && selector->SelectedLvSave && selector->SelectedLvSave->LvId == lVInfo->LvId;
}

void LevelDisPlay::ResetHover() {
    if (lVInfo && !IsSelectedLevel())
        if (eng::Image* back = REnderer.Get()) back->SetColor(kNormal);
}

void LevelDisPlay::OnPointerEnter() {
    if (!lVInfo || IsLocked()) return;
    if (eng::Image* back = REnderer.Get()) back->SetColor(kHover);
}

void LevelDisPlay::OnPointerExit() { ResetHover(); }

void LevelDisPlay::OnPointerClick() { Press(true); }

void LevelDisPlay::Press(bool byPointer) {
    if (!lVInfo) return;
    LevelSelector* selector = LevelSelector::Instance();
    // While the selector is hidden this branch falls through, so a locked tile can still become
    // the selected one.
    if (IsLocked()) {
        // A locked tile may be chosen by code while the selector is hidden.
        if (selector && selector->IsShown()) {
            if (AudioManager* audio = AudioManager::Instance()) {
                eng::Vec2 p = selector->transform()->position();
                audio->PlayEFAudio(AudioConf::Get().Buzzer, p.x, p.y, true);
            }
            return;
        }
    }
    // The selected level is not sent again, so a repeated press redraws nothing; LoadLastAdventure
    // refreshes the panel itself for that reason.
    if (IsSelectedLevel()) return;
    if (byPointer)
        if (AudioManager* audio = AudioManager::Instance()) {
            eng::Vec2 p = transform()->position();
            audio->PlayEFAudio(AudioConf::Get().ButtonClick, p.x, p.y, true);
        }
    if (selector) selector->SelectThis(this);
}

LevelDisPlay* LevelDisPlay::Make(eng::World& world, eng::GameObject* parent, const char* name,
                                 eng::Vec2 centre) {
    const eng::Vec2 size{243, 252};
    eng::Image* back = UiKit::MakeImage(world, parent, name, "art/startscene/LevelTile.svg", centre, size);
    eng::GameObject* obj = back->gameObject();
    auto* tile = obj->AddComponent<LevelDisPlay>();
    tile->REnderer = back;
    eng::Image* preview = UiKit::MakeImage(world, obj, "MapImage", "", {0.0f, 24.0f}, {206.0f, 150.0f});
    // The preview and the lock cover part of the background, which carries this component, so
    // neither may take the pointer.
    preview->SetRaycastTarget(false);
    tile->MapImage = preview;
    tile->LevelText = UiKit::MakeText(world, obj, "LevelText", "", {0.0f, -90.0f}, {220.0f, 46.0f}, 32);
    eng::Image* lock =
        UiKit::MakeImage(world, obj, "LockImg", "art/startscene/MapLock.svg", {0.0f, 24.0f}, {81.0f, 95.0f});
    lock->SetRaycastTarget(false);
    tile->LockImg = lock;
    return tile;
}
