/*
 * Reads the process's memory figures from the Linux kernel and from glibc, and hands free heap
 * back. Each source is compiled in only where the platform has it, so elsewhere the figures stay
 * zero.
 */
#include "engine/base/Memory.h"

#include <cstdio>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void TrimHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

size_t ResidentBytes() {
#if defined(__linux__)
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    size_t kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            std::sscanf(line + 6, "%zu", &kb);
            break;
        }
    std::fclose(f);
    // The kernel reports kB; without a VmRSS line this is still 0.
    return kb * 1024;
#else
    return 0;
#endif
}

MemoryStats ReadMemoryStats() {
    MemoryStats m;
#if defined(__linux__)
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        size_t kb = 0;
        while (std::fgets(line, sizeof line, f)) {
            // sscanf returns 1 only if the label matched and a number followed, so other lines
            // change nothing.
            if (std::sscanf(line, "RssAnon: %zu", &kb) == 1) m.anon = kb * 1024;
            if (std::sscanf(line, "RssFile: %zu", &kb) == 1) m.file = kb * 1024;
            if (std::sscanf(line, "RssShmem: %zu", &kb) == 1) m.shmem = kb * 1024;
        }
        std::fclose(f);
    }
#endif
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    // mallinfo2 came with glibc 2.33, hence the version check.
    struct mallinfo2 mi = mallinfo2();
    m.heapUsed = mi.uordblks;
    m.heapFree = mi.fordblks;
    m.mapped = mi.hblkhd;
#endif
    return m;
}

}  // namespace eng
