/*
 * Moves the camera back to the menu area; the click plays even without a CameraControl.
 */
#include "frontend/MultiplayerBackButton.h"

#include "core/CameraControl.h"
#include "frontend/StartSceneAreas.h"

void MultiplayerBackButton::Press() {
    if (CameraControl* cam = CameraControl::Instance())
        cam->MoveTo(StartSceneAreas::kMenu.x, StartSceneAreas::kMenu.y);
    PlayClip(AudioConf::Get().ButtonClick);
}
