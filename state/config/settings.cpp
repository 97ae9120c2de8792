#include "state/config/settings.h"

#include "platform/settings_file.h"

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
