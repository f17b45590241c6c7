#pragma once

struct SDL_Window;

namespace eng {

// Whether anything answers a request for full screen. On X11 that is the window manager, and a
// bare X server has none: SDL then asks, waits 100 ms for the window to change, and leaves it as
// it was. A manager that follows the desktop conventions names a window of its own on the root
// window (_NET_SUPPORTING_WM_CHECK), which names itself in turn (a manager that has gone leaves
// the root's stale). Other video drivers: true (their desktop answers).
bool DesktopAnswersFullScreen(SDL_Window* window);

}  // namespace eng
