#pragma once

#include "state/models/flag_enum.h"

#include <cstdint>
#include <string>

// The story talks already shown; none exists yet.
enum class StoryBit : std::uint32_t {
    None = 0,
};

template <> struct IsFlagEnum<StoryBit> : std::true_type {};

class StoryFlgExtentions {
public:
    // As HelpFlgExtentions::TalkReference: None gives "1/None".
    static std::string Reference(StoryBit storyBit);
    static bool IsShow(StoryBit storyFlg, StoryBit bit) {
        return static_cast<std::uint32_t>(storyFlg & bit) > 0;
    }
    static StoryBit Add(StoryBit storyFlg, StoryBit bit) { return storyFlg | bit; }
};
