// The animation event relay, the base's fall sound and pointer clicks on zombies.
#include "zombies/ZombieAnimEvent.h"

#include "core/AudioConf.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/MyTool.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "net/SocketClient.h"
#include "zombies/ZombieBase.h"

// --- relay ------------------------------------------------------------------------------------

void ZombieAnimEvent::Bind(ZombieBase* owner, eng::Animator* anim) {
    // The owner is stored even without an animator, so the handlers still work when called
    // directly.
    zombie = owner;
    if (!anim) return;
    struct Event {
        const char* name;
        void (ZombieAnimEvent::*method)();
    };
    // The names are the link to the animation clips: an event is matched by its text, so renaming
    // an entry here without the clips cuts the connection.
    static constexpr Event kEvents[] = {
        {"AnCanMove", &ZombieAnimEvent::AnCanMove},
        {"AnDontMove", &ZombieAnimEvent::AnDontMove},
        {"Attack", &ZombieAnimEvent::Attack},
        {"FlatAttack", &ZombieAnimEvent::FlatAttack},
        {"Dead", &ZombieAnimEvent::Dead},
        {"DropHead", &ZombieAnimEvent::DropHead},
        {"AnimFailSound", &ZombieAnimEvent::AnimFailSound},
        {"SpecialEvent", &ZombieAnimEvent::SpecialEvent},
        {"SpecialEvent2", &ZombieAnimEvent::SpecialEvent2},
        {"SpecialEvent3", &ZombieAnimEvent::SpecialEvent3},
        {"SpecialEvent4", &ZombieAnimEvent::SpecialEvent4},
        {"SpecialEvent5", &ZombieAnimEvent::SpecialEvent5},
        {"SpecialEvent6", &ZombieAnimEvent::SpecialEvent6},
    };
    for (const Event& e : kEvents) {
        // Each callback carries its own method pointer, so one loop can serve all the names.
        auto method = e.method;
        anim->RegisterEvent(this, e.name, [this, method] { (this->*method)(); });
    }
}

// Opens the moving phase of a step; AnDontMove closes it. The pair ties the body's advance to the
// feet in the clip.
void ZombieAnimEvent::AnCanMove() {
    if (ZombieBase* z = zombie.Get()) z->anCanMove = true;
}

void ZombieAnimEvent::AnDontMove() {
    ZombieBase* z = zombie.Get();
    if (!z) return;
    Grid* g = z->CurrGrid();
    // Without a cell the flag also stays as it was, just as on ice.
    if (!g || g->isIce) return;  // on ice the body keeps sliding through the still phases
    z->anCanMove = false;
}

// Differs from FlatAttack just in the flag handed to AnimAttack, so both kinds of bite share one
// path.
void ZombieAnimEvent::Attack() {
    if (ZombieBase* z = zombie.Get()) z->AnimAttack(false);
}

void ZombieAnimEvent::FlatAttack() {
    if (ZombieBase* z = zombie.Get()) z->AnimAttack(true);
}

// State(Dead) merely starts the death clip; the zombie is handed to DirectDead when that clip
// fires this event. A death clip without it would leave the body lying.
void ZombieAnimEvent::Dead() {
    if (ZombieBase* z = zombie.Get()) z->DirectDead({.canDropItem = true, .delay = 1.0f, .synClient = true});
}

void ZombieAnimEvent::DropHead() {
    if (ZombieBase* z = zombie.Get()) z->DropHead();
}

void ZombieAnimEvent::AnimFailSound() {
    if (ZombieBase* z = zombie.Get()) z->AnimFailSound();
}

// The name without a number is the first of six, so the numbering of events and hooks agrees from
// 2 on.
void ZombieAnimEvent::SpecialEvent() {
    if (ZombieBase* z = zombie.Get()) z->SpecialAnimEvent1();
}
void ZombieAnimEvent::SpecialEvent2() {
    if (ZombieBase* z = zombie.Get()) z->SpecialAnimEvent2();
}
void ZombieAnimEvent::SpecialEvent3() {
    if (ZombieBase* z = zombie.Get()) z->SpecialAnimEvent3();
}
void ZombieAnimEvent::SpecialEvent4() {
    if (ZombieBase* z = zombie.Get()) z->SpecialAnimEvent4();
}
void ZombieAnimEvent::SpecialEvent5() {
    if (ZombieBase* z = zombie.Get()) z->SpecialAnimEvent5();
}
void ZombieAnimEvent::SpecialEvent6() {
    if (ZombieBase* z = zombie.Get()) z->SpecialAnimEvent6();
}

void ZombieAnimEvent::RegisterClass(eng::World& world) {
    world.templates().RegisterBehaviour<ZombieAnimEvent>("ZombieAnimEvent");
}

// --- the base's sound and clicks ----------------------------------------------------------------

void ZombieBase::AnimFailSound() {
    const AudioConf& a = AudioConf::Get();
    PlayAudio(world().random().Range(0, 2) == 0 ? a.Zombiefail1 : a.Zombiefail2);
}

// Runs each frame from Update, so the button test comes first and ends most calls. A dead zombie
// takes no clicks because its collider is switched off.
void ZombieBase::ClickCheck() {
    eng::Input* input = eng::Input::Instance();
    if (!input || !input->GetButtonUp(eng::PointerButton::Primary)) return;
    eng::CapsuleCollider2D* col = capsuleCollider2D.Get();
    if (!col || !col->isActiveAndEnabled() || !col->OverlapPoint(input->pointerWorldPosition())) return;
    // A release over the interface belongs to the interface, even with a zombie right behind it.
    if (MyTool::IsPointerOverUi()) return;
    PointerRelease();
}

void ZombieBase::PointerRelease() {
    // Init clears the flag, so each life swallows one release: the first on the body sets it, the
    // second counts as a click.
    if (!returnFirstClick) {
        returnFirstClick = true;  // the release that placed or revealed it is not a click
        return;
    }
    std::string local;
    if (GameManager* gm = GameManager::Instance(); gm && gm->LocalPlayerSave)
        local = gm->LocalPlayerSave->playerName;
    // A client reports the click to the host under group 3 and does nothing itself, even when no
    // connection object exists.
    if (IsClient()) {
        if (SocketClient* client = SocketClient::Instance()) {
            SynItem syn;
            syn.OnlineId = OnlineId;
            syn.Type = 2;
            syn.name = local;
            syn.SynCode = {3, 0, 0, 0};
            client->SendSynBag(syn);
        }
        return;
    }
    // Reached by the host and in offline play; the name is empty when no local save is loaded.
    ClickEvent(local);
}
