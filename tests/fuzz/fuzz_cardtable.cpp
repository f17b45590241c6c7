// The chooser's card table: any text gives the rows it can, damaged rows logged and left out.
#include "fuzz/FuzzWorld.h"
#include "hud/ChooserBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::World();
    (void)ChooserBuilder::ReadCardTable(fuzz::Text(data, size));
    fuzz::TrimLog();
    return 0;
}
