/*
 * Looks up addresses and ad ids in the settings file, each with a built-in default, and lets an
 * installed hook answer whether the tutorial is running. The banner and video ids come from
 * separate test keys while ShouldSave is off.
 */
#include "state/settings.h"

#include "platform/settings_file.h"

#include <utility>

namespace {

// Built on first use, so a hook may be installed even during the static initialisation of another
// file.
std::function<bool()>& TutorialHook() {
    static std::function<bool()> hook;
    return hook;
}

} // namespace

bool Settings::IsTutorial() {
    const auto& hook = TutorialHook();
    // With no hook installed the game counts as in its tutorial.
    return hook ? hook() : true;
}

void Settings::SetTutorialHook(std::function<bool()> hook) {
    TutorialHook() = std::move(hook);
}

std::string Settings::ReviewUrl() {
    return platform::SettingsFile::GetString("reviewUrl", "https://castle-cards.invalid/review");
}

std::string Settings::GetAdMobAppId() {
    return platform::SettingsFile::GetString("adAppId", "castle-cards-ad-app");
}

std::string Settings::GetAdMobBannerUnitId() {
    if (!ShouldSave) {
        return platform::SettingsFile::GetString("adTestBannerUnitId", "test-banner-unit");
    }
    return platform::SettingsFile::GetString("adBannerUnitId", "castle-cards-banner-unit");
}

std::string Settings::GetAdMobVideoAppId() {
    if (!ShouldSave) {
        return platform::SettingsFile::GetString("adTestVideoUnitId", "test-rewarded-video-unit");
    }
    return platform::SettingsFile::GetString("adVideoUnitId", "castle-cards-rewarded-video-unit");
}
