/*
 * Produces moon on a repeating timer that runs on every peer but a client. Each tick that passes
 * the production check sends a kind record and glows; a client glows when that record arrives, and
 * on both sides the end of the glow makes the moon.
 */
#include "plants/MoonTombStone.h"

#include "core/GameManager.h"
#include "core/SkyManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "net/NetRecords.h"
#include "plants/PlantRegistry.h"
#include "plants/WearLook.h"

LAWN_REGISTER_PLANT(MoonTombStone)

void MoonTombStone::OnInitForAll() {
    if (eng::ClipPlayer* body = clipController.Get()) body->ClearNewSprite();
}

void MoonTombStone::OnInitForPlace() {
    // The thresholds are set before the client return, so that HpUpdateEvents has them on each
    // peer.
    state1 = wearlook::Upper(MaxHp());
    state2 = wearlook::Lower(MaxHp());
    if (Role::IsClient()) return;
    InvokeRepeating("CreateMoon", createSunTime * 0.5f, createSunTime, [this] { CreateMoon(); });
    needFlatDead = false;
}

void MoonTombStone::CreateMoon() {
    if (!NormalProduceCondition()) return;
    SendKindRecord();
    Glow();
}

void MoonTombStone::Glow() {
    // lightTime is passed as the brightness to reach, not as a duration: from 1.0 to 1.5 in steps
    // of 0.05 every 0.05 s takes about half a second.
    BrightnessEffect2(lightTime, [this] { InstantiateMoon(); });
}

void MoonTombStone::InstantiateMoon() {
    if (SkyManager* sky = SkyManager::Instance())
        sky->CreatePlantSun(transform()->position(), kMoonValue, false, PlacePlayer);
}

void MoonTombStone::OnlineSynPlant(const SynItem& syn) {
    PlantBase::OnlineSynPlant(syn);
    // Kind records carry 0 in the first code; the base's own carry 1 and were handled by the call
    // above.
    if (syn.SynCode[0] == 0) Glow();
}

void MoonTombStone::HpUpdateEvents(ZombieBase* /*zombie*/, bool /*isFlat*/) {
    wearlook::Show(*this, wearlook::Stage(hp, state1, state2), State2, State3);
}

void MoonTombStone::GoSleepSpecial() {
    if (eng::GameObject* z = ZZZ.Get()) z->SetActive(false);
    // GoSleep has already set isSleeping when it calls this hook; waking at once keeps the timer's
    // production check from failing.
    GoAwake(false);
}
