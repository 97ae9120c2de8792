/*
 * Runs all the content rules over a loaded pack and gathers their findings in one list, with a
 * short count of the content beside it. The list starts as a copy of the pack's read violations,
 * so files that failed to load come first. Each rule then appends its own, in the order of the
 * table.
 */
#include "tools/content_rules.h"

#include "state/masters/castle_data_master.h"
#include "tools/animation_rules.h"
#include "tools/balance_rules.h"
#include "tools/battle_template_rules.h"
#include "tools/building_rules.h"
#include "tools/castle_rules.h"
#include "tools/chest_rules.h"
#include "tools/dialog_rules.h"
#include "tools/help_monster_rules.h"
#include "tools/help_talk_rules.h"
#include "tools/init_monsters_rules.h"
#include "tools/local_ad_rules.h"
#include "tools/map_rules.h"
#include "tools/monster_rules.h"
#include "tools/picture_rules.h"
#include "tools/scene_rules.h"
#include "tools/sound_rules.h"
#include "tools/stage_rules.h"
#include "tools/summon_chain_rules.h"
#include "tools/template_rules.h"
#include "tools/text_table_rules.h"
#include "tools/weapon_rules.h"
#include "tools/widget_rules.h"

Violations CheckContent(const ContentPack& pack) {
    Violations violations = pack.ReadViolations();
    // The rules must share one signature, since the list deduces a single function pointer type. A
    // new rule takes effect only once it is added here.
    for (auto* check :
         {&CheckMonsters,        &CheckSummonChains,  &CheckHelpMonsters, &CheckHelpTalks,  &CheckWeapons,
          &CheckWeaponTemplates, &CheckUnitTemplates, &CheckCastles,      &CheckStages,     &CheckMaps,
          &CheckMapTemplates,    &CheckMusic,         &CheckSounds,       &CheckBuildings,  &CheckChests,
          &CheckInitMonsters,    &CheckTextTables,    &CheckTemplates,    &CheckAnimations, &CheckDialogs,
          &CheckWidgetPictures,  &CheckPictures,      &CheckScenes,       &CheckLocalAds,   &CheckBalance}) {
        check(pack, violations);
    }
    return violations;
}

std::string Summary(const ContentPack& pack) {
    // Stages count from 0, so a last stage of 29 means 30 stages; without castle data the count is
    // 0.
    const int stages = pack.CastleData() != nullptr ? pack.CastleData()->MaxEnemyLevel() + 1 : 0;
    return std::to_string(pack.Monsters().size()) + " monsters, " + std::to_string(stages) + " stages, " +
           std::to_string(pack.Castles().size()) + " castles, " + std::to_string(pack.Chests().size()) +
           " chests";
}
