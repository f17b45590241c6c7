#pragma once
#include <cstddef>

namespace eng {

// Gives the heap's free pages back to the system (glibc keeps what smaller blocks left free
// until asked; elsewhere nothing is done). Costs a walk of the heap's free lists: call it after
// large stores let go of much, not every frame.
void TrimHeap();

// Gives the whole pages inside [p, p + bytes) back to the system; they read as zeros when next
// touched (private anonymous memory, as large heap blocks are on Linux). Elsewhere nothing is done.
void ReleasePages(void* p, size_t bytes);

// Resident memory of this process in bytes (VmRSS); 0 where it cannot be read.
size_t ResidentBytes();

}  // namespace eng
