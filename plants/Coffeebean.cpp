/*
 * Occupies a cell's float slot, plays idel once and then twitch, wakes one sleeping plant of that
 * cell and dies. The animation drives it all: FrameChangeEvent changes the sequence, sounds the
 * wake-up and finally calls OverAwake. DeadEvent frees the slot that OnInitForPlace claimed.
 */
#include "plants/Coffeebean.h"

#include "core/AudioManager.h"
#include "core/Grid.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Coffeebean)

namespace {
bool Asleep(const eng::Ref<PlantBase>& p) { return p && p.Get()->isSleeping; }
}  // namespace

bool Coffeebean::SpecialPlantCheck(Grid* grid, int /*NeedSun*/, const std::string& /*Player*/) {
    if (!grid || grid->currFloatPlant) return false;
    const PlantBase* main = grid->currPlantBase.Get();
    if (!main) return false;
    // At least one plant of the cell must be asleep; these are the same three that OverAwake goes
    // through.
    return Asleep(main->CarryPlant) || main->isSleeping || Asleep(main->ProtectPlant);
}

// A preview or an almanac bean loops its idle; only a placed one plays once.
void Coffeebean::OnInitForAll() {
    if (eng::ClipPlayer* body = clipController.Get()) body->SetLoop(true);
}

void Coffeebean::OnInitForPlace() {
    if (eng::ClipPlayer* body = clipController.Get()) {
        body->SetLoop(false);
        // Integer division keeps the hundreds and sets the rest to 51: 1234 becomes 1251.
        body->SetSortingOrder(body->sortingOrder() / 100 * 100 + 51);
    }
    if (Grid* g = currGrid()) g->currFloatPlant = this;
}

void Coffeebean::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    const bool last = frame == clip.frameCount() - 1;
    if (seq == "idel") {
        if (frame == closeEyeFrame) StartCloseEyes();
        // Without a cell, as in a preview, the idle just goes on looping.
        if (last && currGrid()) {
            clip.SetSequence("twitch");
            // Looping was switched off at placing, so playback is started explicitly for the new
            // sequence.
            clip.Play();
        }
    } else if (seq == "twitch") {
        if (frame == kAudioFrame) PlayAudio();
        if (last) OverAwake();
    }
}

void Coffeebean::PlayAudio() {
    const Grid* g = currGrid();
    const PlantBase* main = g ? g->currPlantBase.Get() : nullptr;
    if (!main) return;
    const PlantBase* carried = main->CarryPlant.Get();
    // A carried plant decides whether the sound plays; the main plant counts only when it carries
    // nothing.
    if (!(carried ? carried->isSleeping : main->isSleeping)) return;
    if (AudioManager* audio = AudioManager::Instance()) {
        const eng::Vec2 at = transform()->position();
        audio->PlayEFAudio(AudioConf::Get().wakeup, at.x, at.y);
    }
}

void Coffeebean::OverAwake() {
    Grid* g = currGrid();
    if (!g) return;
    if (PlantBase* main = g->currPlantBase.Get()) {
        // Only the first sleeper wakes.
        for (PlantBase* p : {main->CarryPlant.Get(), main, main->ProtectPlant.Get()})
            if (p && p->isSleeping) {
                p->GoAwake(false);
                break;
            }
    }
    // The bean is used up even if nothing is asleep any more or the main plant has gone.
    Dead({.deadRattle = true});
}

void Coffeebean::DeadEvent() {
    // The slot is cleared only while it still refers to this bean, so another occupant is kept.
    if (Grid* g = currGrid(); g && g->currFloatPlant.Get() == this) g->currFloatPlant = nullptr;
}

void Coffeebean::GoSleepSpecial() {
    // The bean wakes itself at once, so it does not stay asleep while it has to wake another
    // plant.
    GoAwake(false);
    if (eng::GameObject* z = ZZZ.Get()) z->SetActive(false);
}
