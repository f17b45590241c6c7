#pragma once

// Progress of one level in a world's progress file.
struct LvSave {
    int LvId = 0;       // world x 10000 + number
    int PassTime = 0;   // best easy pass time, seconds of game clock
    int PassNum = 0;    // easy passes
    int HardPTime = 0;  // best hard pass time
    int HardPNum = 0;   // hard passes
};
