#include "tools/scene_rules.h"

#include "app/game_scenes.h"
#include "battle/scene/battle_scene_registration.h"
#include "engine/assets.h"

#include <string>
#include <utility>
#include <vector>

void CheckScenes(const ContentPack& /*pack*/, Violations& out) {
    // Each template, with what is built from it.
    std::vector<std::pair<std::string, std::string>> templates = {
        {battle::BattleSceneTemplate, "the scene BattleScene"},
        {app::HeaderTemplate, "the home screens' header"},
        {app::FooterTemplate, "the home screens' footer"},
    };
    std::vector<std::string> scenes = {app::FirstSceneName, app::TitleSceneName};
    scenes.insert(scenes.end(), app::HomeScenes.begin(), app::HomeScenes.end());
    for (const std::string& scene : scenes) {
        templates.emplace_back(app::SceneFolder + scene, "the scene " + scene);
    }
    // The pack's catalogue is the installed one while the pack lives.
    const engine::AssetSystem& assets = engine::GetAssets();
    for (const auto& [address, built] : templates) {
        if (!assets.Contains(address)) {
            out.push_back(
                {ContentPack::FileOf(address), "(file)", "is missing: " + built + " is built from it"});
        }
    }
}
