/*
 * Fills in Allcoin's worth and sounds for a diamond, which is worth 1000.
 */
#pragma once
#include "board/Allcoin.h"

// The diamond pickup.
class Diamond : public Allcoin {
public:
    int money() const override { return 1000; }
    AudioClipRef sound() const override { return AudioConf::Get().ClickDiamond; }
    AudioClipRef dropSound() const override { return AudioConf::Get().Chime; }
};
