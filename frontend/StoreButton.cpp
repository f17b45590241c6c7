/*
 * Runs the store's three controls: a press taps, then BtnType selects going back to the menu or
 * turning a page through StoreScence.
 */
#include "frontend/StoreButton.h"

#include "core/CameraControl.h"
#include "frontend/StartSceneAreas.h"
#include "frontend/StartSceneManager.h"
#include "frontend/StoreScence.h"

void StoreButton::Press() {
    PlayTap();
    StoreScence* store = StoreScence::Instance();
    switch (BtnType) {
        case 1:
            // With the camera elsewhere, StoreScence::TobbSmallTalk ends itself at its next check.
            if (CameraControl* cam = CameraControl::Instance()) cam->SetPosition(StartSceneAreas::kMenu);
            if (StartSceneManager* scene = StartSceneManager::Instance()) scene->LoadStartScence(true);
            break;
        case 2:
            if (store) store->PrevPage();
            break;
        case 3:
            if (store) store->NextPage();
            break;
        default:
            break;
    }
}
