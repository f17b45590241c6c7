/*
 * Plays a landing clip, then sinks the plant step by step until it is nearly level with its cell,
 * where it clears the gravestone, drops a coin and dies. The last frame of "land" starts the
 * descent, and MoveDownCoroutine tells the sleep and wake hooks whether one has begun. Progress is
 * kept in the plant's height alone, so a restarted descent carries on from where the last one
 * stopped.
 */
#include "plants/Gravebuster.h"

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "plants/PlantRegistry.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(Gravebuster)

void Gravebuster::BindFields(eng::BehaviourBinder<Gravebuster>& b) {
    b.Field("StonePs", &Gravebuster::StonePs);
}

void Gravebuster::ShowStones(bool shown) {
    eng::ParticleSystem* ps = StonePs.Get();
    if (!ps) return;
    ps->gameObject()->SetActive(shown);
    if (shown) ps->Play();
}

void Gravebuster::OnInitForAll() {
    canIce = false;
    // The handle is emptied as well as stopped, since GoAwakeSpecial reads a set handle as a
    // descent under way.
    StopRoutine(MoveDownCoroutine);
    MoveDownCoroutine = {};
    ShowStones(false);
}

void Gravebuster::OnInitForPlace() {
    ShowStones(true);
    eng::ClipPlayer* body = clipController.Get();
    if (!body) return;
    body->SetSequence("land");
    // Above the gravestone (+100) and its dirt (+101) of the lane's band.
    const int order = body->sortingOrder() / 100 * 100 + 102;
    body->SetSortingOrder(order);
    if (eng::ParticleSystem* ps = StonePs.Get())
        if (auto* group = ps->gameObject()->GetComponent<eng::SortingGroup>())
            group->SetSortingOrder(order + 1);
}

void Gravebuster::GoSleepSpecial() {
    if (eng::GameObject* z = ZZZ.Get()) z->SetActive(false);
    ShowStones(true);
    if (eng::ClipPlayer* body = clipController.Get()) {
        // Landing is replayed even in mid-descent; the running descent goes on until the clip's
        // last frame replaces it.
        body->SetSequence("land");
        body->Restart();
    }
}

void Gravebuster::GoAwakeSpecial() {
    if (MoveDownCoroutine) return;
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("land");
}

void Gravebuster::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    if (seq == "land") {
        if (frame == clip.frameCount() - 1) {
            const eng::Vec2 at = transform()->position();
            if (AudioManager* audio = AudioManager::Instance())
                audio->PlayEFAudio(AudioConf::Get().gravestone_chomp, at.x, at.y);
            clip.SetSequence("idel");
            // Sleep can bring "land" to its end twice, and two descents at once would sink the
            // plant at double speed.
            StopRoutine(MoveDownCoroutine);
            MoveDownCoroutine = StartRoutine(MoveDown());
        }
    } else if (seq == "idel") {
        if (frame == closeEyeFrame) StartCloseEyes();
    }
}

eng::Routine Gravebuster::MoveDown() {
    for (;;) {
        // The cell is read anew at each step; losing it ends the descent, and the coin and the
        // death still follow.
        const Grid* g = currGrid();
        if (!g || transform()->position().y <= g->Position.y + kStopAbove) break;
        const float dt = co_await eng::FixedStep();
        transform()->Translate({0.0f, -kSinkSpeed * dt});
    }
    Grid* g = currGrid();
    if (g && !Role::IsClient()) g->HaveGraveStone(false);
    const eng::Vec2 at = transform()->position();
    if (ZombieManager* zm = ZombieManager::Instance()) zm->DropCoin(at, true);
    Dead({.deadRattle = true});
}
