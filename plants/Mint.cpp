/*
 * Runs a one-shot plant from its body clip's frames. One pass of "idel" leads to "twitch", whose
 * effect frame calls OverAwake and whose last frame ends the plant with its death rattle. The
 * plant holds the cell's floating slot from OnInitForPlace until its death.
 */
#include "plants/Mint.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "net/PvPSelector.h"
#include "plants/PlantHooks.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Mint)

bool Mint::SpecialPlantCheck(Grid* grid, int /*NeedSun*/, const std::string& /*Player*/) {
    return grid && !grid->currFloatPlant;
}

void Mint::OnInitForPlace() {
    // The integer division keeps the hundreds and drops the rest, so a body at 411 goes to 451,
    // above the other layers up to 450 of its row.
    if (eng::ClipPlayer* body = clipController.Get())
        body->SetSortingOrder(body->sortingOrder() / 100 * 100 + 51);
    if (Grid* g = currGrid()) g->currFloatPlant = this;
}

void Mint::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    const bool last = frame == clip.frameCount() - 1;
    if (seq == "idel") {
        if (frame == closeEyeFrame) StartCloseEyes();
        if (last && currGrid()) clip.SetSequence("twitch");
    } else if (seq == "twitch") {
        if (frame == kEffectFrame) OverAwake();
        if (last) Dead({.deadRattle = true});
    }
}

void Mint::OverAwake() {
    const Grid* g = currGrid();
    // The mint may stand on a cell without a main plant, but then it has no effect.
    const PlantBase* main = g ? g->currPlantBase.Get() : nullptr;
    if (!main) return;
    if (const LV* lv = LV::Instance(); lv && lv->CurrLVType == LVType::PvP) {
        const PvPSelector* pvp = PvPSelector::Instance();
        if (!pvp || !pvp->IsSameTeam(PlacePlayer)) return;
    }
    PlantHooks* hooks = PlantHooks::Find();
    if (!hooks || !hooks->clearCD) return;
    bool cleared = false;
    // The hook's result decides whether the next kind is tried, so at most one kind is cleared and
    // the sound plays only on success.
    if (const PlantBase* carried = main->CarryPlant.Get()) cleared = hooks->clearCD(carried->GetPlantType());
    if (!cleared) cleared = hooks->clearCD(main->GetPlantType());
    if (!cleared)
        if (const PlantBase* protect = main->ProtectPlant.Get())
            cleared = hooks->clearCD(protect->GetPlantType());
    if (cleared)
        if (AudioManager* audio = AudioManager::Instance()) {
            const eng::Vec2 at = transform()->position();
            audio->PlayEFAudio(AudioConf::Get().wakeup, at.x, at.y);
        }
}

void Mint::DeadEvent() {
    // The identity check leaves the slot alone when another plant holds it.
    if (Grid* g = currGrid(); g && g->currFloatPlant.Get() == this) g->currFloatPlant = nullptr;
}

void Mint::GoSleepSpecial() {
    // A sleeping mint goes on with its animation and its effect.
    if (eng::GameObject* z = ZZZ.Get()) z->SetActive(false);
}
