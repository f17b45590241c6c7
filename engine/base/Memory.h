#pragma once
#include <cstddef>

namespace eng {

// Gives the heap's free pages back to the system (glibc keeps what smaller blocks left free
// until asked; elsewhere nothing is done). Costs a walk of the heap's free lists: call it after
// large stores let go of much, not every frame.
void TrimHeap();

// Resident memory of this process in bytes (VmRSS); 0 where it cannot be read.
size_t ResidentBytes();

// Where the resident memory and the heap stand (for the memory log; zeros where unknown):
// resident anonymous pages, file pages and shared memory (the window's surface under X), and
// the heap's blocks in use, its free bytes held, and the bytes of the blocks with pages of their own.
struct MemoryStats {
    size_t anon = 0, file = 0, shmem = 0;
    size_t heapUsed = 0, heapFree = 0, mapped = 0;
};
MemoryStats ReadMemoryStats();

}  // namespace eng
