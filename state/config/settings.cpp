/*
 * Reads page addresses and ad ids from the settings file, passing a placeholder as the default for
 * each. Nothing is kept here, so the file's settings are asked on each call, and ShouldSave is
 * likewise looked at anew whenever an ad unit is wanted.
 */
#include "state/config/settings.h"

#include "platform/settings_file.h"

std::string Settings::ReviewUrl() {
    return platform::SettingsFile::GetString("reviewUrl", "https://castle-cards.invalid/review");
}

std::string Settings::ContactReplyUrl() {
    return platform::SettingsFile::GetString("contactReplyUrl", "https://castle-cards.invalid/contact");
}

std::string Settings::HomepageUrl() {
    return platform::SettingsFile::GetString("homepageUrl", "https://castle-cards.invalid/");
}

std::string Settings::SharePostUrl() {
    return platform::SettingsFile::GetString("sharePostUrl", "https://castle-cards.invalid/share");
}

// The name is joined unchanged to both the key and the default address, so "Fernhollow" reads
// "otherGameUrlFernhollow"; its spelling and case must match the file's key.
std::string Settings::OtherGameUrl(std::string_view game) {
    const std::string name(game);
    return platform::SettingsFile::GetString("otherGameUrl" + name,
                                             "https://castle-cards.invalid/games/" + name);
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

// Returns a video ad unit id, not an app id as the name suggests; the app id comes from
// GetAdMobAppId.
std::string Settings::GetAdMobVideoAppId() {
    if (!ShouldSave) {
        return platform::SettingsFile::GetString("adTestVideoUnitId", "test-rewarded-video-unit");
    }
    return platform::SettingsFile::GetString("adVideoUnitId", "castle-cards-rewarded-video-unit");
}
