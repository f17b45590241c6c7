/*
 * Calls PlayTap, then puts the camera at kHelp if one exists.
 */
#include "frontend/Helps.h"

#include "core/CameraControl.h"
#include "frontend/StartSceneAreas.h"

void Helps::Press() {
    PlayTap();
    if (CameraControl* cam = CameraControl::Instance())
        cam->SetPosition(StartSceneAreas::kHelp.x, StartSceneAreas::kHelp.y);
}
