#pragma once

#include "engine/behaviour.h"

// Marks the root of a battle map template; the map's castles and navigation shapes sit below it.
class MapData final : public engine::Behaviour {};
