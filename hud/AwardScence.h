#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// The award screen after a won level: its texts.
class AwardScence : public eng::Behaviour {
    ENG_SINGLETON(AwardScence)
public:
    std::string title;
    std::string itemName;
    std::string description;

    void LoadText(const std::string& t, const std::string& name, const std::string& desc) {
        title = t;
        itemName = name;
        description = desc;
    }

protected:
};
