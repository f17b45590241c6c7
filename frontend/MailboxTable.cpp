/*
 * Puts the camera on the menu area with SetPosition, then calls LoadStartScence(true); a missing
 * singleton skips only its own step.
 */
#include "frontend/MailboxTable.h"

#include "core/CameraControl.h"
#include "frontend/StartSceneAreas.h"
#include "frontend/StartSceneManager.h"

void MailboxTable::Press() {
    if (CameraControl* cam = CameraControl::Instance())
        cam->SetPosition(StartSceneAreas::kMenu.x, StartSceneAreas::kMenu.y);
    if (StartSceneManager* menu = StartSceneManager::Instance()) menu->LoadStartScence(true);
}
