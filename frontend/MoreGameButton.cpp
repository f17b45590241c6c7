/*
 * Moves the camera to the more-games area; the sound plays even without a CameraControl.
 */
#include "frontend/MoreGameButton.h"

#include "core/CameraControl.h"
#include "frontend/StartSceneAreas.h"

void MoreGameButton::Press() {
    if (CameraControl* cam = CameraControl::Instance())
        cam->MoveTo(StartSceneAreas::kMoreGames.x, StartSceneAreas::kMoreGames.y);
    PlayClip(AudioConf::Get().GraveButton);
}
