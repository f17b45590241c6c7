#pragma once
#include "frontend/MenuButton.h"

// A button of the almanac: 0 leave, 1 plants, 2 maps, 3 commands, 4 zombies, 5 weather,
// 6 other, 7 back to the index, 8 next card page. Zombies, weather and other sound like a grave.
class AlmanacAllBtn : public MenuButton {
public:
    int BtnType = 0;

protected:
    void Press() override;
};
