/*
 * Shows one chooser card in an almanac grid slot and hands its kind to the entry viewer on a
 * press. UpdateInfo copies the card's kinds, picture, cost and cool-down, then blanks the slot
 * again if the local save has not unlocked the plant. ShowEmpty resets only the look and the
 * cool-down, so callers clear the kinds themselves.
 */
#include "frontend/AlmanacCardSlot.h"

#include <algorithm>

#include "core/GameManager.h"
#include "frontend/AlmcPlantLoader.h"
#include "hud/UIPlantCardNC.h"

void AlmanacCardSlot::Awake() {
    MenuButton::Awake();
    // The empty look is the picture the slot was made with (unless its builder named it).
    if (REnderer && NomalSprite.path.empty()) NomalSprite = REnderer->sprite();
}

void AlmanacCardSlot::ShowEmpty() {
    if (REnderer) REnderer->SetSprite(NomalSprite);
    if (NeedNumText) NeedNumText->SetText("");
    CdTime = 0.0f;
}

void AlmanacCardSlot::UpdateInfo(const UIPlantCardNC& card) {
    plantType = card.CardPlantType;
    zombieType = card.CardZombieType;
    if (IsEmpty()) {
        ShowEmpty();
        return;
    }
    if (REnderer) {
        // The card's picture at the slot's own size.
        eng::Sprite pic = card.OwnerSprite;
        pic.size = NomalSprite.size;
        // The pivot is taken over with the size, so a card picture covers the same area as the
        // empty look.
        pic.pivot = NomalSprite.pivot;
        REnderer->SetSprite(pic);
    }
    if (NeedNumText) NeedNumText->SetText(std::to_string(card.NeedNum));
    CdTime = card.CDTime;
    // Zombies and MoonTombStone skip the unlock check. Any other plant counts as locked when there
    // is no game manager or no local save.
    if (plantType != PlantType::Nope && plantType != PlantType::MoonTombStone) {
        GameManager* gm = GameManager::Instance();
        const auto* save = gm && gm->LocalPlayerSave ? &*gm->LocalPlayerSave : nullptr;
        bool unlocked = save && std::find(save->UnlockedPlants.begin(), save->UnlockedPlants.end(),
                                          plantType) != save->UnlockedPlants.end();
        if (!unlocked) {
            plantType = PlantType::Nope;
            ShowEmpty();
        }
    }
    // A locked plant has just emptied the slot, perhaps under the pointer, so the highlight is
    // dropped here.
    if (IsEmpty() && highlighted()) OnPointerExit();
}

void AlmanacCardSlot::ResetInfo() {
    plantType = PlantType::Nope;
    zombieType = ZombieType::Nope;
    ShowEmpty();
    if (highlighted()) OnPointerExit();
}

void AlmanacCardSlot::Press() {
    PlayTap();
    LoadThis();
}

void AlmanacCardSlot::LoadThis() {
    if (AlmcPlantLoader* loader = AlmcPlantLoader::Instance())
        loader->LoadPlant(plantType, zombieType, NeedNumText ? NeedNumText->text() : std::string(), CdTime);
}
