/*
 * Runs the menu's name sign, from its roll-in to opening the profile chooser. PlayAnimation
 * switches the collider off and restarts the clip, and the frame listener added in Start switches
 * it on again at kPressableFrame. LateUpdate keeps the name equal to the loaded profile's and
 * moves it with the board. The pointer handlers change the eye texture and open the chooser.
 */
#include "frontend/ChangeUser.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "frontend/ChooseSave.h"
#include "frontend/ProfileGame.h"
#include "hud/UiSound.h"

void ChangeUser::Start() {
    // An id of 0 means not listening, which keeps a repeated Start from adding a second listener.
    if (clipController && frameListener_ == 0)
        frameListener_ =
            clipController->onFrameChanged.Add(this, [this](eng::ClipPlayer& clip) { OnClipFrame(clip); });
}

void ChangeUser::OnDestroy() {
    // The listener captures this, so it is removed before the sign is gone.
    if (clipController && frameListener_ != 0) clipController->onFrameChanged.Remove(frameListener_);
    frameListener_ = 0;
}

void ChangeUser::PlayAnimation() {
    // Off before the clip starts, so the sign takes no press while rolling. OnClipFrame is what
    // turns it back on, so the roll-in depends on the listener being in place.
    if (Collider) Collider->SetEnabled(false);
    PlayUiClip("woodSignRoll_in", transform()->position());
    if (animator) animator->Play(kRollState, 0.0f);
    if (clipController) clipController->SetCurrentFrame(0);
}

// Lasts only until the next LateUpdate if the name differs from the loaded profile's.
void ChangeUser::SetPlayerName(const std::string& playerName) {
    if (NameText) NameText->SetText(playerName + "!");
}

void ChangeUser::OnClipFrame(eng::ClipPlayer& clip) {
    // The sequence is checked too, because frame 40 of another sequence must not enable the sign.
    if (clip.sequenceName() == kRollState && clip.currentFrame() == kPressableFrame && Collider)
        Collider->SetEnabled(true);
}

void ChangeUser::LateUpdate() {
    // The name follows the loaded profile however it was loaded, renamed or deleted.
    if (NameText) {
        const UserSave* current = ProfileGame::CurrentProfile();
        std::string shown = current ? current->playerName + "!" : std::string();
        // The text is set only on a change, not every frame. Without a profile the name is blank.
        if (NameText->text() != shown) NameText->SetText(std::move(shown));
    }
    // The name is a child text; it rides on the board part as the clip swings it.
    eng::ClipPlayer* clip = clipController.Get();
    if (!NameText || !clip || !clip->clip()) return;
    const eng::Clip& c = *clip->clip();
    const int part = c.PartIndex(BoardPart);
    const eng::ClipSequence* seq = c.FindSequence(clip->sequenceName());
    if (part < 0 || !seq) return;
    // Poses are indexed over the whole clip, while currentFrame counts within the sequence. For a
    // sequence starting at 100, frame 5 reads pose 105.
    const eng::PartPose& pose = c.Pose(part, seq->first + clip->currentFrame());
    eng::Transform* t = NameText->transform();
    // The pose matrix moves the offset along with the board; the rotation is copied separately so
    // that the lettering tilts too.
    t->SetLocalPosition(pose.Matrix().Apply(NameOffset));
    t->SetLocalRotation(pose.rotation);
}

void ChangeUser::OnPointerEnter() {
    if (eng::Input::Instance()->IsPointerOverUI()) return;
    if (clipController) clipController->SetTexture("_EyeTex", EnterGreen);
    PlayUiClip("Bleep", transform()->position());
}

void ChangeUser::OnPointerExit() {
    // Unlike entering, leaving does not check for UI on top, so the eye texture is reset even when
    // a panel has opened over the sign.
    if (clipController) clipController->SetTexture("_EyeTex", eng::Sprite{});
}

void ChangeUser::OnPointerDown() {
    if (ProfileGame::IsOnline() || eng::Input::Instance()->IsPointerOverUI()) return;
    // The chooser lists against the loaded profile; there is none before the first one is made.
    if (!ProfileGame::CurrentProfile()) return;
    ChooseSave* chooser = ChooseSave::Instance();
    // An open chooser is left alone, and the click sounds only when this press opens it.
    if (!chooser || chooser->IsOpen()) return;
    chooser->Open();
    PlayUiClip("ButtonClick", transform()->position());
}
