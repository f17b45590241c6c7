#pragma once

namespace eng {
class World;
}

// Until the back yard has its own class and template, the day levels' "BackYard" is built as a
// front yard (only when no BackYard template file exists).
void RegisterBackYardStandIn(eng::World& world);
