/*
 * Gives the coin its worth of 50 and its click and drop sounds by overriding Allcoin.
 */
#pragma once
#include "board/Allcoin.h"

// The gold pickup.
class Goldcoin : public Allcoin {
public:
    int money() const override { return 50; }
    AudioClipRef sound() const override { return AudioConf::Get().ClickCoin; }
    AudioClipRef dropSound() const override { return AudioConf::Get().DropCoin; }
};
