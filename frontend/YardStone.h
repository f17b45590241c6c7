#pragma once
#include "frontend/WayStone.h"

// The waystone of the first world, the yards: always open.
class YardStone : public WayStone {
public:
    int SeriesId() const override;
};
