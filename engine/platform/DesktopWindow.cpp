#include "engine/platform/DesktopWindow.h"

// The X library's headers define names (None, Success, Bool, ...) that the engine's own headers
// use: they are included in this file only.
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11) && defined(__linux__) && !defined(__ANDROID__)
#include <X11/Xatom.h>
#include <dlfcn.h>
#define LAWN_X11_WM_CHECK 1
#endif

namespace eng {

bool DesktopAnswersFullScreen(SDL_Window* window) {
#if defined(LAWN_X11_WM_CHECK)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return true;
    // SDL has the X library loaded already; this program does not link it itself.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return true;
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using GetProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                unsigned long*, unsigned char**);
    using FreeData = int (*)(void*);
    using Sync = int (*)(Display*, Bool);
    using OnError = int (*)(Display*, XErrorEvent*);
    using SetOnError = OnError (*)(OnError);
    auto internAtom = reinterpret_cast<InternAtom>(dlsym(x11, "XInternAtom"));
    auto getProperty = reinterpret_cast<GetProperty>(dlsym(x11, "XGetWindowProperty"));
    auto freeData = reinterpret_cast<FreeData>(dlsym(x11, "XFree"));
    auto sync = reinterpret_cast<Sync>(dlsym(x11, "XSync"));
    auto setOnError = reinterpret_cast<SetOnError>(dlsym(x11, "XSetErrorHandler"));
    bool answers = true;
    if (internAtom && getProperty && freeData && sync && setOnError) {
        Display* display = info.info.x11.display;
        const Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
        // The window a window names in that property, or None.
        auto named = [&](Window w) {
            Atom type = None;
            int format = 0;
            unsigned long count = 0, left = 0;
            unsigned char* data = nullptr;
            Window out = None;
            if (getProperty(display, w, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &left,
                            &data) == Success &&
                data) {
                if (type == XA_WINDOW && format == 32 && count == 1) out = *reinterpret_cast<Window*>(data);
                freeData(data);
            }
            return out;
        };
        if (check == None) {
            answers = false;  // no manager ever said it was there
        } else {
            // A stale window id makes the X library report an error: caught here, not fatal.
            sync(display, False);
            OnError before = setOnError([](Display*, XErrorEvent*) { return 0; });
            const Window manager = named(DefaultRootWindow(display));
            answers = manager != None && named(manager) == manager;
            sync(display, False);
            setOnError(before);
        }
    }
    dlclose(x11);
    return answers;
#else
    (void)window;
    return true;
#endif
}

}  // namespace eng
