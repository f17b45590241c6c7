/*
 * Gives a lantern's light to the board and takes the same amount back. LightUp and LightOut form a
 * pair guarded by isLight, so repeated sleep, wake or death calls cannot count the light twice.
 * Both go through LightCalls, which uses the cell stored in litGrid_.
 */
#include "plants/Plantern.h"

#include "board/Fog.h"
#include "board/MapBase.h"
#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/EFAudio.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "engine/render/Light2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TemplateLoader.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Plantern)

void Plantern::BindFields(eng::BehaviourBinder<Plantern>& b) {
    b.Field("lightOut", &Plantern::lightOut).Field("light2d", &Plantern::light2d);
}

void Plantern::OnInitForAll() {
    // Clears the state of an earlier use without touching the board's counts; giving those back is
    // the work of LightOut.
    isLight = false;
    litGrid_ = {};
    efAudio = {};
    if (eng::Light2D* light = light2d.Get()) light->SetOn(false);
}

void Plantern::OnInitForCreate() {
    if (eng::Light2D* light = light2d.Get()) light->SetOn(true);
}

void Plantern::OnInitForPlace() { LightUp(true); }

void Plantern::LightUp(bool atPlacement) {
    // A plant asleep at placement stays dark. The wake-up call skips the sleep test, so it does
    // not depend on when isSleeping is cleared.
    if (isLight || (atPlacement && isSleeping)) return;
    Grid* grid = currGrid();
    // Leaves isLight false, so a later wake-up can still light the lantern.
    if (!grid) return;
    if (eng::Light2D* light = light2d.Get()) light->SetOn(true);
    const eng::Vec2 at = transform()->position();
    EFAudio* sound = nullptr;
    if (AudioManager* audio = AudioManager::Instance())
        sound = audio->PlayEFAudio(AudioConf::Get().plantern, at.x, at.y);
    // Only the placement sound is kept, so that is the one GoSleepSpecial closes.
    if (atPlacement) efAudio = sound;
    litGrid_ = grid;
    LightCalls(true);
    isLight = true;
}

void Plantern::GoSleepSpecial() {
    if (eng::Renderer* r = REnderer.Get()) r->SetTexture("_EyeTex", lightOut);
    if (eng::Light2D* light = light2d.Get()) light->SetOn(false);
    if (EFAudio* sound = efAudio.Get()) sound->Close();
    efAudio = {};
    LightOut();
}

void Plantern::LightOut() {
    if (!isLight) return;
    isLight = false;
    LightCalls(false);
    // Cleared last, because LightCalls reads it.
    litGrid_ = {};
}

void Plantern::LightCalls(bool lit) {
    // The cell the light was given on, so it is taken back from the same cells even when the
    // plant has already left its cell's stack (a death).
    Grid* grid = litGrid_.Get();
    MapManager* maps = MapManager::Instance();
    if (!grid || !maps) return;
    const eng::Vec2 pos = grid->Position;
    if (MapBase* yard = maps->GetCurrMap(pos))
        if (Fog* fog = yard->fog.Get())
            fog->LightFog(grid->Point, {.x = X, .y = Y, .isLight = lit, .noCorner = true});
    // A reach of 3 and 1 covers 2*3+1 = 7 columns by 2*1+1 = 3 rows. The second call adds 2 on the
    // inner 3 x 3 block, so a cell beside the lantern gains 1+2 = 3 and one three columns away in
    // its row gains 1.
    maps->LightGrid(pos, grid->Point, {.x = X, .y = Y, .isLight = lit, .noCorner = true});
    maps->LightGrid(pos, grid->Point, {.x = 1, .y = 1, .isLight = lit, .lvl = 2});
}
