#pragma once
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

class MapStoneBase;

// The adventure map picker: one stone per world. (Interface first; the picker comes later.)
class SelectMap : public eng::Behaviour {
    ENG_SINGLETON(SelectMap)
public:
    std::vector<eng::Ref<MapStoneBase>> Stones;
    eng::Ref<MapStoneBase> SelectedStone;
};

// One world's stone; AdventureLvNum is that world's level count.
class MapStoneBase : public eng::Behaviour {
public:
    int SeriesId = 1;
    int AdventureLvNum = 0;
    virtual void SelectThis() {
        if (SelectMap* m = SelectMap::Instance()) m->SelectedStone = eng::Ref<MapStoneBase>(this);
    }
};
