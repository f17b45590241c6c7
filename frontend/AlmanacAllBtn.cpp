/*
 * Routes one button class to the almanac's actions by BtnType: the sound is picked first, then the
 * matching page call is made. Page calls are skipped when there is no almanac.
 */
#include "frontend/AlmanacAllBtn.h"

#include "core/CameraControl.h"
#include "frontend/AlmanacScence.h"
#include "frontend/StartSceneAreas.h"

void AlmanacAllBtn::Press() {
    if (BtnType >= 4 && BtnType <= 6)
        PlayClip(AudioConf::Get().GraveButton);
    else
        PlayTap();
    AlmanacScence* a = AlmanacScence::Instance();
    switch (BtnType) {
        case 0:
            // Leaving only moves the camera, so it works without an almanac instance.
            if (CameraControl* cam = CameraControl::Instance()) cam->SetPosition(StartSceneAreas::kMenu);
            return;
        case 1:
            if (a) a->OpenPlantPage();
            return;
        case 2:
            if (a) a->OpenMapPage();
            return;
        case 3:
            if (a) a->OpenCmdPage();
            return;
        case 4:
            if (a) a->OpenZombiePage();
            return;
        case 5:
            if (a) a->OpenWeatherPage();
            return;
        case 6:
            if (a) a->OpenOtherPage();
            return;
        case 7:
            if (a) a->BackMenu();
            return;
        case 8:
            if (a) a->NextPage();
            return;
        // An unknown type has already played the tap sound and does nothing more.
        default:
            return;
    }
}
