/*
 * Keeps a chooser card's picture, tint and cost text in step with its locked and chosen states,
 * and turns a press into a seed bank entry. A press has to pass the refusal test and then the
 * bank's own ChooseCard; only after both does the card turn grey and the choice get announced. The
 * part lookup is repeated at several entry points and fills in only the references still missing.
 */
#include "hud/UIPlantCardNC.h"

#include "core/GameManager.h"
#include "core/LV.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/ChooserNet.h"
#include "hud/SeedBank.h"
#include "hud/SeedChooser.h"
#include "hud/UiSound.h"

void UIPlantCardNC::Awake() { FindParts(); }

void UIPlantCardNC::Start() {
    FindParts();
    isChoosed = false;
    if (eng::Image* img = cardImage.Get()) {
        // A picture set beforehand is kept; otherwise the image's current one becomes what
        // unlocking restores.
        if (OwnerSprite.empty()) OwnerSprite = img->sprite();
        img->SetColor(eng::Color::White());
    }
}

void UIPlantCardNC::FindParts() {
    if (!cardImage) cardImage = GetComponent<eng::Image>();
    if (!costText_)
        if (eng::GameObject* t = gameObject()->FindChild("CardSunNumText"))
            costText_ = t->GetComponent<eng::Text>();
}

void UIPlantCardNC::IsChoosed(bool v) {
    if (!isUnLock) return;
    isChoosed = v;
    if (eng::Image* img = cardImage.Get())
        img->SetColor(v ? eng::Color{kChosenGrey, kChosenGrey, kChosenGrey, 1.0f} : eng::Color::White());
}

void UIPlantCardNC::IsUnLock(bool v) {
    isUnLock = v;
    // Looked up here too, so the call works even before Awake or Start has run.
    FindParts();
    SeedBank* bank = SeedBank::Instance();
    if (eng::Image* img = cardImage.Get()) {
        if (v)
            img->SetSprite(OwnerSprite);
        else if (bank && !bank->NoCardSprite.empty())
            img->SetSprite(bank->NoCardSprite);
    }
    if (eng::Text* t = costText_.Get()) t->SetText(v ? std::to_string(NeedNum) : std::string());
}

void UIPlantCardNC::OnPointerClick() {
    // A locked card ignores the press silently, without the buzz of a refusal.
    if (!isUnLock) return;
    const eng::Vec2 at = transform()->position();
    SeedBank* bank = SeedBank::Instance();
    SeedChooser* chooser = SeedChooser::Instance();
    LV* lv = LV::Instance();
    const bool pvp = lv && lv->CurrLVType == LVType::PvP;
    const bool refused = (CardPlantType == PlantType::Heronsbill && pvp) || isChoosed ||
                         (CardPlantType == PlantType::Nope && CardZombieType == ZombieType::Nope) || !bank ||
                         bank->isFull || (chooser && chooser->isPrepare);
    if (refused) {
        PlayUiClip("Buzzer", at);
        return;
    }
    // The bank can still decline, and then the card stays free and no sound plays.
    if (!bank->ChooseCard(this)) return;
    IsChoosed(true);
    PlayUiClip(world().random().Range(0, 2) == 0 ? "Tap" : "Tap2", at);
    ChooserNet::AnnounceChoice(CardPlantType, CardZombieType);
}
