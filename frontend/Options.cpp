#include "frontend/Options.h"

void Options::Press() {
    // The settings panel comes with the battle interface; until it is there the sign refuses.
    Buzz();
}
