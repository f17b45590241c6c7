#include "core/LVManager.h"

#include "core/BattleLinks.h"

bool LVManager::InGame() const { return BattleLinks::Get().InGame(); }
