/*
 * Keeps a set of flags in one 32-bit value: the operators combine and mask through the underlying
 * integer, and the class tests and adds with them.
 */
#pragma once

#include <cstdint>
#include <string>

// The story talks already shown; none exists yet.
enum class StoryBit : std::uint32_t {
    None = 0,
};

constexpr StoryBit operator|(StoryBit a, StoryBit b) {
    return static_cast<StoryBit>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr StoryBit operator&(StoryBit a, StoryBit b) {
    return static_cast<StoryBit>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

class StoryFlgExtentions {
public:
    // As HelpFlgExtentions::TalkReference: None gives "1/None".
    static std::string Reference(StoryBit storyBit);
    // Asking for None gives false, since masking with 0 leaves 0.
    static bool IsShow(StoryBit storyFlg, StoryBit bit) {
        return static_cast<std::uint32_t>(storyFlg & bit) > 0;
    }
    static StoryBit Add(StoryBit storyFlg, StoryBit bit) { return storyFlg | bit; }
};
