#pragma once

#include "engine/task.h"
#include "state/models/story_bit.h"

#include <functional>

// Story scenes, keyed like the helps. The game has none, so a story only records that it was asked
// for and loads its text.
class Story {
public:
    static engine::Task<> Show(StoryBit storyBit, std::function<void()> callback, StoryBit condtion);
};
