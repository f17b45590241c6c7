#include "core/PlayerManager.h"

#include <algorithm>

void PlayerManager::Money(int value) { money = std::clamp(value, 0, kMaxMoney); }
