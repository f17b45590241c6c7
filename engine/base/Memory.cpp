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
    return kb * 1024;
#else
    return 0;
#endif
}

}  // namespace eng
