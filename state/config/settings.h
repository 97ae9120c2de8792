#pragma once

#include <string>
#include <string_view>

// Build switches and constants of the game's rules. The values are those of a release build.
class Settings {
public:
    // Model files are written and deleted; false also selects the ad test units.
    static inline bool ShouldSave = true;
    // Release behaviour: developer alerts and logs are silent and the development switches below
    // are ignored. Off only in builds configured with CASTLE_CARDS_DEVELOPMENT.
#ifdef CASTLE_CARDS_DEVELOPMENT
    static inline bool ProductionMode = false;
#else
    static inline bool ProductionMode = true;
#endif
    static constexpr int MonsterLevel = 16;
    static constexpr int CurrentVersion = 2000;
    static constexpr int ComeWaitUpdatePrayer = 30;
    static constexpr int DailyBonusMaxPrayer = 20;
    static constexpr bool HighSpeedPlay = false;

    // Development builds only (ProductionMode false); release builds keep every feature on.
    static inline bool ShowDestroyLog = false;
    static inline bool AdShow = true;
    static inline bool UseSafeMode = true;
    static inline bool UseNetworkTime = true;
    static inline bool VideoAdShow = true;
    static inline bool IsUseEnemy = true;

    static constexpr int AdTapMinPrayer = 3;
    static constexpr int AdTapMaxPrayer = 12;
    static constexpr float AdReVisibleInterval = 3600.0f;
    static constexpr int AdSeenTime = 8;
    static constexpr int ReviewPrayer = 40;
    static constexpr int ReviewWriteTime = 10;

    static constexpr int BuyGold1 = 460;
    static constexpr int NeedPrayerToBuyGold1 = 80;
    static constexpr int BuyGold2 = 1080;
    static constexpr int NeedPrayerToBuyGold2 = 180;
    static constexpr int BuyGold3 = 3000;
    static constexpr int NeedPrayerToBuyGold3 = 480;
    static constexpr int BuyGold4 = 6300;
    static constexpr int NeedPrayerToBuyGold4 = 980;
    static constexpr int BuyGold5 = 13000;
    static constexpr int NeedPrayerToBuyGold5 = 1980;
    static constexpr int BuyGold6 = 33600;
    static constexpr int NeedPrayerToBuyGold6 = 4800;

    static constexpr float VideoAdInterval = 60.0f;     // minutes
    static constexpr float VideoAdMinInterval = 300.0f; // minutes
    static constexpr int GetAdPrayerAfterShowedVideo = 16;

    static constexpr int MaxCastleLevel = MonsterLevel + 2;
    static constexpr int MaxMonsterLevel = MonsterLevel + 2;

    // Read from the settings file, with placeholder defaults.
    // The pages the settings screen opens: the store page where a review is written, a post to the
    // maker's account, the maker's web site, a post carrying the game's hashtag, and the store page
    // of one of the maker's other games ("Tidewright", "Fernhollow", "Ashmantle").
    static std::string ReviewUrl();
    static std::string ContactReplyUrl();
    static std::string HomepageUrl();
    static std::string SharePostUrl();
    static std::string OtherGameUrl(std::string_view game);
    static std::string GetAdMobAppId();
    // The ad test units instead while ShouldSave is false.
    static std::string GetAdMobBannerUnitId();
    static std::string GetAdMobVideoAppId();
};
