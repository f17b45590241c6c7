/*
 * Opens the almanac by preparing its pages, moving the camera there and then refreshing the areas
 * in view, or just buzzes when no almanac exists.
 */
#include "frontend/Almanac.h"

#include "core/CameraControl.h"
#include "frontend/AlmanacScence.h"
#include "frontend/StartSceneAreas.h"
#include "frontend/StartSceneManager.h"

void Almanac::Press() {
    AlmanacScence* almanac = AlmanacScence::Instance();
    if (!almanac) {
        Buzz();
        return;
    }
    PlayTap();
    almanac->InitAlmanac();
    if (CameraControl* cam = CameraControl::Instance()) cam->SetPosition(StartSceneAreas::kAlmanac);
    if (StartSceneManager* scene = StartSceneManager::Instance()) scene->ShowAreasInView();
}
