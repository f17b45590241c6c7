/* Frames of a build that cannot count its own (before LAWN_FPS_LOG): preloaded into the game, it
 * counts the frames stepped (the event loop's last SDL_PollEvent of a frame, which finds nothing)
 * and drawn (SDL_RenderPresent) and writes "fps: <stepped> stepped, <drawn> drawn" to stderr once
 * a second, the line the game itself writes under LAWN_FPS_LOG.
 *
 *   cc -O2 -shared -fPIC -o fps_shim.so tools/fps_shim.c -ldl
 *   LD_PRELOAD=$PWD/fps_shim.so tools/battle_cpu.sh <old build>
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <time.h>

typedef union SDL_Event SDL_Event;
typedef struct SDL_Renderer SDL_Renderer;

static long stepped, drawn;
static double from;

static double Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

static void Tick(void) {
    double now = Now();
    if (from == 0) from = now;
    if (now - from >= 1.0) {
        fprintf(stderr, "fps: %.1f stepped, %.1f drawn\n", stepped / (now - from), drawn / (now - from));
        stepped = drawn = 0;
        from = now;
    }
}

int SDL_PollEvent(SDL_Event* e) {
    static int (*real)(SDL_Event*);
    if (!real) real = (int (*)(SDL_Event*))dlsym(RTLD_NEXT, "SDL_PollEvent");
    int got = real(e);
    if (!got) {
        ++stepped;
        Tick();
    }
    return got;
}

void SDL_RenderPresent(SDL_Renderer* r) {
    static void (*real)(SDL_Renderer*);
    if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(r);
    ++drawn;
}
