// Animator files: any text gives a controller or an error.
#include "engine/anim/AnimatorController.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    (void)eng::AnimatorController::Parse(fuzz::Text(data, size), &error);
    return 0;
}
