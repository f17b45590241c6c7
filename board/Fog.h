#pragma once
#include "engine/scene/Behaviour.h"

// The fog over a yard. (Interface first: the fog tiles and their slides come with the fog.)
class Fog : public eng::Behaviour {};
