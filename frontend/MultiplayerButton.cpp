/*
 * Moves the camera to the multiplayer area; the sound plays even without a CameraControl.
 */
#include "frontend/MultiplayerButton.h"

#include "core/CameraControl.h"
#include "frontend/StartSceneAreas.h"

void MultiplayerButton::Press() {
    if (CameraControl* cam = CameraControl::Instance())
        cam->MoveTo(StartSceneAreas::kMultiplayer.x, StartSceneAreas::kMultiplayer.y);
    PlayClip(AudioConf::Get().GraveButton);
}
