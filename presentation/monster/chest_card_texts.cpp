/*
 * Builds the count and level words of a chest card from the draw's monster state.
 */
#include "presentation/monster/chest_card_texts.h"

#include "state/text/localize_master.h"

std::string ChestCardTexts::Count(int count, int need) {
    return std::to_string(count) + " / " + std::to_string(need);
}

std::string ChestCardTexts::Count(const ChestDraw::MonsterState& monster) {
    return Count(monster.count, monster.needNextCardCount);
}

std::string ChestCardTexts::Level(const ChestDraw::MonsterState& monster) {
    const LocalizeMaster& common = LocalizeMaster::Common();
    // Level 7 fills the "Level" text with 7; at the top level the localised "Max" takes the
    // number's place.
    return common.Get("Level", {monster.isMaxLevel ? common.Get("Max") : std::to_string(monster.level)});
}
