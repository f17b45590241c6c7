/*
 * The fire is a switch that placing, waking, sleeping, ice and death all turn through
 * SetFireActice. That method sets the plant's own look and collider on each call, but passes a
 * change on to the board just when lit_ flips. ChangeBoard then adds or takes back warmth, light
 * and cleared fog at the remembered cell, so each addition is matched by one removal.
 */
#include "plants/Torchwood.h"

#include "board/Fog.h"
#include "board/MapBase.h"
#include "core/MapManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Template.h"
#include "plants/PlantRegistry.h"
#include "plants/WearLook.h"

LAWN_REGISTER_PLANT(Torchwood)

void Torchwood::BindFields(eng::BehaviourBinder<Torchwood>& b) {
    b.Field("FireCollider", &Torchwood::FireCollider)
        .Field("Fire", &Torchwood::Fire)
        .Field("NoFire", &Torchwood::NoFire)
        .Field("Light2d", &Torchwood::Light2d);
}

int Torchwood::lineNum() const {
    const Grid* g = currGrid();
    return g ? g->Point.y : -1;
}

void Torchwood::SetFireActice(bool isActive) {
    // The plant can be frozen exactly when the fire is out.
    canFrozen = !isActive;
    if (eng::Light2D* l = Light2d.Get()) l->SetEnabled(isActive);
    if (eng::Collider2D* c = FireCollider.Get()) c->SetEnabled(isActive);
    if (eng::ClipPlayer* body = clipController.Get()) {
        const eng::Sprite& look = isActive ? Fire : NoFire;
        if (look.empty())
            body->ClearNewSprite();
        else
            body->SetNewSprite(wearlook::Skin(look));
    }
    // The look is refreshed above even when nothing changed, but the counts must not be. A plant
    // that falls asleep and then dies gets two calls with false, and only the first takes its
    // counts back.
    if (isActive == lit_) return;
    if (isActive) {
        // The counts go back on the cell they were added to, even once the plant left it.
        const Grid* g = currGrid();
        // Without a cell there is nowhere to add the counts, so the collider goes off again and
        // lit_ stays false. A later call with true can then still light the fire.
        if (!g) {
            if (eng::Collider2D* c = FireCollider.Get()) c->SetEnabled(false);
            return;
        }
        litCell_ = g->Point;
        litPos_ = g->Position;
    }
    lit_ = isActive;
    ChangeBoard(isActive ? 1 : -1);
}

void Torchwood::ChangeBoard(int amount) {
    MapManager* maps = MapManager::Instance();
    if (!maps) return;
    const bool add = amount > 0;
    // The two areas overlap: a cell one step away lies in both and gets 1 + 1 = 2, a cell two
    // steps away lies in the second alone and gets 1.
    maps->WarmGrid(litPos_, litCell_, 1, 1, add);
    maps->WarmGrid(litPos_, litCell_, 2, 2, add);
    maps->LightGrid(litPos_, litCell_, {.x = 1, .y = 1, .isLight = add, .noCorner = true});
    // The fog over the same five cells clears with the light and comes back with it.
    if (MapBase* yard = maps->GetCurrMap(litPos_))
        if (Fog* fog = yard->fog.Get())
            fog->LightFog(litCell_, {.x = kFogHalfX, .y = kFogHalfY, .isLight = add, .noCorner = true});
}

// The plant looks lit here, with light and burning sprite, but its collider stays off and the
// board is untouched. The fire takes effect with OnInitForPlace.
void Torchwood::OnInitForAll() {
    lit_ = false;  // a new use starts out; the board's counts of an earlier use left with it
    canFrozen = false;
    if (eng::Light2D* l = Light2d.Get()) l->SetEnabled(true);
    if (eng::Collider2D* c = FireCollider.Get()) c->SetEnabled(false);
    if (eng::ClipPlayer* body = clipController.Get()) {
        if (Fire.empty())
            body->ClearNewSprite();
        else
            body->SetNewSprite(wearlook::Skin(Fire));
    }
}

void Torchwood::OnInitForCreate() {
    if (eng::Collider2D* c = FireCollider.Get()) c->SetEnabled(false);
}

// lit_ must be false at this point, or SetFireActice returns before it adds the counts.
void Torchwood::OnInitForPlace() { SetFireActice(true); }
void Torchwood::GoAwakeSpecial() { SetFireActice(true); }
void Torchwood::GoSleepSpecial() { SetFireActice(false); }
void Torchwood::OnIceEvent() { SetFireActice(false); }
// Removal works from the saved cell and position, so it does not matter whether the dying plant
// still has its cell.
void Torchwood::DeadEvent() { SetFireActice(false); }
// Burning asks the plant to wake and does not touch the fire directly.
void Torchwood::OnBurnEvent() { GoAwake(false); }
void Torchwood::FrameChangeEvent(eng::ClipPlayer& clip) { IdleBlink(clip); }
