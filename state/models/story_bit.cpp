/*
 * Writes story flags as text by passing their bits and the name table to FlagReference.
 */
#include "state/models/story_bit.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 1> Names = {"None"};

} // namespace

std::string StoryFlgExtentions::Reference(StoryBit storyBit) {
    return FlagReference(Names, static_cast<std::uint64_t>(storyBit));
}
