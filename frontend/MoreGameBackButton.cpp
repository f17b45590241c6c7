/*
 * Lights the signpost by swapping sprites instead of changing brightness, and keeps the current
 * picture when the renderer or the sprite is missing. Pressing moves the camera to the menu.
 */
#include "frontend/MoreGameBackButton.h"

#include "core/CameraControl.h"
#include "frontend/StartSceneAreas.h"

void MoreGameBackButton::Highlight() {
    if (REnderer && !Light.empty()) REnderer->SetSprite(Light);
    if (const AudioClipRef* clip = HoverClip()) PlayClip(*clip);
}

void MoreGameBackButton::Unhighlight() {
    if (REnderer && !Normal.empty()) REnderer->SetSprite(Normal);
}

void MoreGameBackButton::Press() {
    if (CameraControl* cam = CameraControl::Instance())
        cam->MoveTo(StartSceneAreas::kMenu.x, StartSceneAreas::kMenu.y);
    PlayClip(AudioConf::Get().GraveButton);
}
