/*
 * A pickup worth 10 that answers its base class's questions about value and sounds with fixed
 * results.
 */
#pragma once
#include "board/Allcoin.h"

// The silver pickup.
class Silvercoin : public Allcoin {
public:
    int money() const override { return 10; }
    AudioClipRef sound() const override { return AudioConf::Get().ClickCoin; }
    AudioClipRef dropSound() const override { return AudioConf::Get().DropCoin; }
};
