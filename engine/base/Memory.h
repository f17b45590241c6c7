#pragma once
#include <cstddef>

namespace eng {

// Gives the heap's free pages back to the system (glibc keeps what smaller blocks left free
// until asked; elsewhere nothing is done). Costs a walk of the heap's free lists: call it after
// large stores let go of much, not every frame.
void TrimHeap();

// Resident memory of this process in bytes (VmRSS); 0 where it cannot be read.
size_t ResidentBytes();

}  // namespace eng
