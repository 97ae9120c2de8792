/*
 * Turns a unit's index within a summon into an offset from the summon point. Fixed formations are
 * stored in sprite sizes and scaled by the actual sprite, so the spacing follows the size of the
 * unit; other counts draw a random point.
 */
#include "battle/objects/summon_formation.h"

#include "engine/random.h"

#include <array>
#include <vector>

namespace battle {

namespace {

// Offsets in sprite sizes (x in widths, y in heights), by unit count and index.
struct Slot {
    float x;
    float y;
};

// The unit count is the index into the table, so the empty entries at 0 and 7 keep the later ones
// in place. The table is static, which keeps the returned pointer valid after the call.
const std::vector<Slot>* Formation(int unitCount) {
    static const std::array<std::vector<Slot>, 9> formations = {{
        {},
        {{0, 0}},
        {{-0.5f, 0}, {0.5f, 0}},
        {{0, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}},
        {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}},
        {{0, 1}, {-2.0f / 3, 0.5f}, {2.0f / 3, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}},
        {{0, 1}, {-2.0f / 3, 0.5f}, {2.0f / 3, 0.5f}, {0, -1}, {-2.0f / 3, -0.5f}, {2.0f / 3, -0.5f}},
        {},
        {{-1.0f / 3, 1},
         {1.0f / 3, 1},
         {-2.0f / 3, 0.5f},
         {2.0f / 3, 0.5f},
         {-1.0f / 3, -1},
         {1.0f / 3, -1},
         {-2.0f / 3, -0.5f},
         {2.0f / 3, -0.5f}},
    }};
    if (unitCount < 1 || unitCount == 7 || unitCount > 8) {
        return nullptr;
    }
    return &formations[static_cast<std::size_t>(unitCount)];
}

} // namespace

engine::Vector2 FormationOffset(int unitCount, int index, engine::Vector2 spriteSize,
                                engine::RandomSource& random) {
    const std::vector<Slot>* formation = Formation(unitCount);
    // The index plays no part here. A sprite 2 wide gives x between -3 and 3.
    if (formation == nullptr) {
        const float x = random.Range(-1.5f * spriteSize.x, 1.5f * spriteSize.x);
        const float y = random.Range(-1.5f * spriteSize.y, 1.5f * spriteSize.y);
        return {x, y};
    }
    // An index outside the formation stands on the summon point itself.
    if (index < 0 || static_cast<std::size_t>(index) >= formation->size()) {
        return {};
    }
    const Slot slot = (*formation)[static_cast<std::size_t>(index)];
    // For three units, index 1 and a sprite 2 wide and 4 high, the slot (-0.5, -0.5) becomes (-1,
    // -2).
    return {slot.x * spriteSize.x, slot.y * spriteSize.y};
}

} // namespace battle
