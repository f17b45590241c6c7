/*
 * Keeps the back half of the pumpkin in step with its body in order, colour, gray shade and play
 * rate. Worn looks, bite sound and damage are passed to the wearlook helpers. FirstSetUp finds the
 * back half and is called from both hooks that may come first, OpenBlackAndWhite and OnInitForAll.
 */
#include "plants/Pumpkin.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "plants/PlantRegistry.h"
#include "plants/WearLook.h"

LAWN_REGISTER_PLANT(Pumpkin)

void Pumpkin::FirstSetUp() {
    // The thresholds are taken from MaxHp once per object; later calls return here.
    if (setUp_) return;
    setUp_ = true;
    state1 = wearlook::Upper(MaxHp());
    state2 = wearlook::Lower(MaxHp());
    if (eng::Transform* back = transform()->Find("Back"))
        backClipController = back->gameObject()->GetComponent<eng::ClipPlayer>();
}

void Pumpkin::OnInitForAll() {
    FirstSetUp();
    if (eng::ClipPlayer* body = clipController.Get()) body->ClearNewSprite();
    if (eng::ClipPlayer* back = backClipController.Get()) back->SetCurrentFrame(0);
}

void Pumpkin::OpenBlackAndWhite(bool isOpen) {
    FirstSetUp();  // the base set-up shades before OnInitForAll
    if (eng::ClipPlayer* back = backClipController.Get()) back->SetInt("_OpenGray", isOpen ? 1 : 0);
    PlantBase::OpenBlackAndWhite(isOpen);
}

void Pumpkin::OnInitForCreate() {
    eng::ClipPlayer* back = backClipController.Get();
    if (!back) return;
    // The back stands still on its first frame, one order below the body: with the body at 300 it
    // draws at 299.
    back->SetPlayRate(0.0f);
    back->SetCurrentFrame(0);
    back->SetSortingOrder(SortingOrder() - 1);
    if (const eng::Renderer* body = REnderer.Get())
        back->SetMaterialColor("_Color", body->GetMaterialColor("_Color"));
}

void Pumpkin::OnInitForPlace() {
    // Integer division cuts the order down to its lane band: 437 gives 400, so the back draws at
    // 412, the front at 451 and the ice at 452.
    const int band = SortingOrder() / 100 * 100;
    eng::ClipPlayer* body = clipController.Get();
    if (eng::ClipPlayer* back = backClipController.Get()) {
        // Replaces the rate of 0 that OnInitForCreate sets.
        back->SetPlayRate(body ? body->playRate() : 1.0f);
        back->SetSortingOrder(band + kBackOrder);
        back->SetCurrentFrame(0);
    }
    if (body) body->SetSortingOrder(band + kFrontOrder);
    if (eng::SpriteRenderer* ice = Icetrap.Get()) ice->SetSortingOrder(band + kFrontOrder + 1);
}

void Pumpkin::ResetAnimSpeedEvent() {
    eng::ClipPlayer* back = backClipController.Get();
    const eng::ClipPlayer* body = clipController.Get();
    if (back && body) back->SetPlayRate(body->playRate());
}

void Pumpkin::OwnerSetColor(eng::Color color) {
    if (eng::ClipPlayer* back = backClipController.Get()) back->SetMaterialColor("_Color", color);
}

void Pumpkin::HpUpdateEvents(ZombieBase* /*zombie*/, bool /*isFlat*/) {
    wearlook::Show(*this, wearlook::Stage(hp, state1, state2), State2, State3);
}

void Pumpkin::HurtAudio() { wearlook::ClearBiteAudio(*this); }

float Pumpkin::HandleHurt(float hurt, bool /*isFlat*/) { return wearlook::ToughHurt(*this, hurt); }
