#pragma once

#include "engine/vector.h"

namespace engine {
class RandomSource;
}

namespace battle {

// Where the unit of this index stands among the units of one summon, as an offset in x/y from
// the summon point, for a unit sprite w wide and h high. Seven units, or more than eight, scatter
// at random within 1.5 sprite sizes (x drawn before y).
engine::Vector2 FormationOffset(int unitCount, int index, engine::Vector2 spriteSize,
                                engine::RandomSource& random);

} // namespace battle
