/*
 * Moves the camera to the award place, stages the won reward there and turns a press into whatever
 * follows the win. JumpTo stores the reward and the follow-up action; a press reaches Continue
 * through OnPointerDown and ends in that action, or in LVManager's QuitBattleGame when none was
 * given. The button light is shown and hidden by scale alone, so its object stays active
 * throughout.
 */
#include "hud/AwardScence.h"

#include "board/Booty.h"
#include "core/AudioManager.h"
#include "core/CameraControl.h"
#include "core/GameManager.h"
#include "core/LVManager.h"
#include "core/MyTool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "hud/UiSound.h"

// The strings are stored before the meshes are written, so they hold the texts even when a mesh
// reference is empty. The shadow must get the same title as the front layer.
void AwardScence::LoadText(const std::string& t, const std::string& name, const std::string& cont) {
    title = t;
    itemName = name;
    description = cont;
    if (eng::TextMesh* m = Title.Get()) m->SetText(t);
    if (eng::TextMesh* m = TitleShadow.Get()) m->SetText(t);
    if (eng::TextMesh* m = ItemName.Get()) m->SetText(name);
    if (eng::TextMesh* m = Content.Get()) m->SetText(cont);
}

void AwardScence::JumpTo(::Booty* booty, std::function<void()> action) {
    // The comparison keeps a second call with the same reward from destroying the object about to
    // be shown.
    if (::Booty* old = Booty.Get(); old && old != booty) old->DestroyThis();
    Booty = booty;
    if (eng::GameObject* light = BtnLight.Get()) light->transform()->SetLocalScale({0.0f, 0.0f});
    if (CameraControl* cam = CameraControl::Instance()) cam->SetPosition(transform()->position());
    ContinueEvent = std::move(action);
    if (booty) {
        booty->StartShow();
        // Stopped before the place and scale are set below, so that no routine still running on
        // the reward moves it off the pedestal afterwards.
        booty->StopAllRoutines();
        eng::GameObject* at = AwardPos.Get();
        booty->transform()->SetPosition(at ? at->transform()->position() : transform()->position());
        booty->transform()->SetLocalScale({1.5f, 1.5f});
        // A plant won stands on the pedestal as its card, large enough to see the plant on it,
        // and below the title board. A reward without a card (the money bag, an item) keeps
        // its card hidden.
        if (eng::SpriteRenderer* card = booty->CardREderer.Get();
            card && card->transform()->localScale().x != 0.0f)
            card->transform()->SetLocalScale({kCardScale, kCardScale});
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBgAudio(AudioClipRef{"CalmTune"});
}

void AwardScence::OnPointerEnter() {
    if (MyTool::IsPointerOverUi()) return;
    if (eng::GameObject* light = BtnLight.Get()) light->transform()->SetLocalScale({1.0f, 1.0f});
}

void AwardScence::OnPointerExit() {
    // Unlike entering, leaving does not ask whether the pointer is over the interface, so the
    // light also goes out when the pointer slides onto a panel.
    if (eng::GameObject* light = BtnLight.Get()) light->transform()->SetLocalScale({0.0f, 0.0f});
}

void AwardScence::OnPointerDown() {
    if (MyTool::IsPointerOverUi()) return;
    Continue();
}

void AwardScence::Continue() {
    PlayUiClip("ButtonClick", transform()->position());
    GameManager* gm = GameManager::Instance();
    // A guest hears the click but goes no further.
    if (gm && gm->isClient()) return;
    if (ContinueEvent) {
        // Taken out first: the continuation may start a level that wins again.
        std::function<void()> action = ContinueEvent;
        action();
        return;
    }
    if (LVManager* lvm = LVManager::Instance()) lvm->QuitBattleGame();
}
