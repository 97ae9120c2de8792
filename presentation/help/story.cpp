/*
 * Handles a story request: its flag goes into the save data, then its asset is loaded and
 * released.
 */
#include "presentation/help/story.h"

#include "presentation/help/story_master.h"
#include "state/masters/resource_master.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"

engine::Task<> Story::Show(StoryBit storyBit, std::function<void()> /*callback*/, StoryBit condtion) {
    GameData* data = DataCenter::data.get();
    // The condition bit, unless None, must already be recorded, so one story can wait for another.
    if (data == nullptr || StoryFlgExtentions::IsShow(data->storyBit, storyBit) ||
        (condtion != StoryBit::None && !StoryFlgExtentions::IsShow(data->storyBit, condtion))) {
        co_return;
    }
    // Saving before the await makes a repeat request return early even while the asset loads.
    data->storyBit = StoryFlgExtentions::Add(data->storyBit, storyBit);
    data->Save();
    const auto story = co_await ResourceMaster::Create<StoryMaster>(
        std::string(StoryMaster::Folder) + StoryFlgExtentions::Reference(storyBit) + ".asset");
    // Nothing shows a story yet.
    if (story != nullptr) {
        story->DestroyAddressableAssets();
    }
}
