#pragma once
#include <SDL_stdinc.h>

#include <cstddef>
#include <new>

namespace eng {

// Large blocks for SDL with their pages already in place. A block of memory the program has not
// touched yet costs a page fault for every 4 KB on its first write (the kernel zeroes each page
// then), and SDL writes every new surface and texture through once to clear it, on the thread
// that makes it: the drawing thread, for textures. So a helper that knows a texture of some size
// is coming makes a block of that size ready (its pages touched there), and SDL's next
// allocation of about that size takes it instead of fresh memory; every other allocation is the
// C library's. Blocks nobody took are let go by DropReadyPages.
//
// InstallReadyPages routes SDL's memory through this; call it at the start of main, before SDL
// is used (blocks SDL allocated before go back to the C library as ever). Without it (tests,
// tools) ReadyPages does nothing.
bool InstallReadyPages();
bool ReadyPagesInstalled();

// Any thread: a block for an SDL allocation of between bytes and bytes + kReadySlack bytes.
// Blocks under kReadyMinBytes are not worth it and are not made.
void ReadyPages(size_t bytes);
// Lets go of the blocks made ready that no allocation took.
void DropReadyPages();
// Blocks made ready and not taken (for tests and the log).
size_t ReadyPagesWaiting();

constexpr size_t kReadyMinBytes = 256 * 1024;
constexpr size_t kReadySlack = 64 * 1024;

// A container's memory from SDL's allocator, so that a large buffer may take a block made ready.
template <class T>
struct SdlAllocator {
    using value_type = T;
    SdlAllocator() = default;
    template <class U>
    SdlAllocator(const SdlAllocator<U>&) {}
    T* allocate(size_t n) {
        if (n > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        void* p = SDL_malloc(n * sizeof(T));
        if (!p) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t) { SDL_free(p); }
    template <class U>
    bool operator==(const SdlAllocator<U>&) const {
        return true;
    }
};

}  // namespace eng
