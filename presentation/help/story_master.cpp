/*
 * Reads a story's title and text lists and cuts a short preview from the text.
 */
#include "presentation/help/story_master.h"

#include "presentation/talk/talks_master.h"

#include <algorithm>

namespace {

constexpr std::size_t ShortMessageUnits = 18;

} // namespace

std::string StoryMaster::ShortTalkMessage() const {
    std::string text = GetTalk();
    // Breaks become spaces before the cut, so the preview stays on one line.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text.empty() ? "[会話]" : CutToUtf16Units(text, ShortMessageUnits);
}

void StoryMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("LCName", LCName).Field("LCTalk", LCTalk);
}
