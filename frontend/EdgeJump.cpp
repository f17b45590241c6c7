/*
 * Opens the configured link when pressed; an empty url does nothing.
 */
#include "frontend/EdgeJump.h"

#include "engine/platform/Application.h"

void EdgeJump::Press() {
    if (url.empty()) return;
    eng::Application::OpenURL(url);
}
