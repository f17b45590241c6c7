/*
 * Leads to the map picker's first stone, index 0.
 */
#include "frontend/YardStone.h"

int YardStone::SeriesId() const { return 1; }
