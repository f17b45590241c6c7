// Clip files: any text either loads a clip whose poses can be sampled or gives an error.
#include "engine/anim/Clip.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    eng::Clip clip = eng::Clip::Parse(fuzz::Text(data, size), &error);
    if (!clip.empty()) {
        for (int part = 0; part < static_cast<int>(clip.parts().size()); ++part) {
            (void)clip.Pose(part, -1);
            (void)clip.Pose(part, clip.timelineLength());
        }
    }
    return 0;
}
