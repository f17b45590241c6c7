/* Preloaded into the game by tools/start_time.sh: tells on stderr how long after the moment in
 * $LAWN_T0_NS (CLOCK_REALTIME nanoseconds, taken just before the program was started) the first
 * frame was presented, then lets SDL present it. Works on any build, old or new, unchanged. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*) = NULL;
    static int presented = 0;
    if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    if (!presented) {
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        const char* t0 = getenv("LAWN_T0_NS");
        if (t0) {
            long long start = atoll(t0);
            long long ns = (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
            fprintf(stderr, "present_clock: first frame presented %.1f ms after start\n", (ns - start) / 1e6);
        }
    }
    real(renderer);
    if (!presented) {
        presented = 1;
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        const char* t0 = getenv("LAWN_T0_NS");
        if (t0) {
            long long ns = (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
            fprintf(stderr, "present_clock: first present returned %.1f ms after start\n",
                    (ns - atoll(t0)) / 1e6);
        }
    }
}
