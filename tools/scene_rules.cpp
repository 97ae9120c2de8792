#include "tools/scene_rules.h"

#include "battle/results/battle_scene_registration.h"
#include "engine/assets.h"
#include "presentation/ui/screen_registration.h"
#include "screens/screen_components.h"

#include <set>
#include <string>
#include <vector>

void CheckScenes(const ContentPack& /*pack*/, Violations& out) {
    // Every screen the game registers: the home screens' list, and the battle.
    std::vector<const ScreenRegistration*> registrations(screens::Screens.begin(), screens::Screens.end());
    registrations.push_back(&battle::BattleSceneRegistration);
    // The pack's catalogue is the installed one while the pack lives.
    const engine::AssetSystem& assets = engine::GetAssets();
    std::set<std::string, std::less<>> told;
    for (const ScreenRegistration* screen : registrations) {
        for (const std::string_view address :
             {screen->templateAddress, screen->chrome.header, screen->chrome.footer}) {
            if (address.empty() || assets.Contains(std::string(address)) || !told.emplace(address).second) {
                continue;
            }
            out.push_back({ContentPack::FileOf(address), "(file)",
                           "is missing: the scene " + std::string(screen->sceneName) + " is built from it"});
        }
    }
}
