#pragma once

#include "app/game_scenes.h"
#include "app/options.h"
#include "engine/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/preferences.h"
#include "engine/world.h"
#include "online/ads/banner_ads.h"
#include "online/ads/video_ad.h"
#include "online/chat/global_chat_port.h"
#include "online/client/backend_choice.h"
#include "online/notifications/local_notification_handle.h"
#include "online/ranking/ranking.h"
#include "online/signin/fire_base_settings.h"
#include "platform/desktop_ad_network.h"
#include "platform/notification_service.h"
#include "presentation/ads/cross_promotion.h"
#include "presentation/sound/sound_effects.h"
#include "screens/backup/backup_service.h"
#include "screens/home/home_notices.h"

#include <iosfwd>
#include <memory>
#include <optional>

namespace app {

// Everything a run of the game stands on: the data folder, the preference store, the content, the
// sound back end (SDL's mixer in a window, a recorder in headless runs), the world on its first scene
// and the services the rules reach it by (its notices, sounds and scene changes, the banner and the
// rewarded video over the desktop's ad network, which has none to give, and the local notifications:
// the desktop's in a window, a recorder in headless runs).
// Installed for the session's lifetime; leaving it pauses the game, so it is saved, and writes the
// preferences. The content comes from the compiled-in folder, or from the folder the environment variable
// CASTLE_CARDS_CONTENT names.
class GameSession {
public:
    // Null, with the reason on errors, when the settings file cannot be read or the data folder cannot
    // be made.
    static std::unique_ptr<GameSession> Open(const Options& options, std::ostream& errors);
    // Closes the session once (the destructor does it otherwise); false when its last save of the game
    // or of the preferences failed.
    bool Close();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::World& GetWorld() { return world_; }

private:
    explicit GameSession(bool headless);

    engine::FilePreferences preferences_;
    engine::AssetSystem assets_;
    // Outlives the world, whose sources hold their voices on it.
    std::unique_ptr<engine::audio::AudioDevice> audio_;
    engine::World world_;
    screens::HomeNotices notices_{world_};
    presentation::SoundEffects sounds_;
    GameScenes scenes_{world_};
    platform::DesktopAdNetwork adNetwork_;
    presentation::CrossPromotion crossPromotion_{world_};
    online::BannerAds bannerAds_{adNetwork_, crossPromotion_, world_.Timers()};
    online::VideoAd videoAd_;
    const std::unique_ptr<platform::NotificationService> notificationService_;
    online::LocalNotificationHandle notifications_{*notificationService_};
    // The online service's client and the sign-in, backup and ranking board over it; none when the
    // chosen home is unusable.
    online::BackendChoice backend_;
    std::optional<FireBaseSettings> signIn_;
    std::optional<BackupService> backup_;
    GlobalChatPort chat_;
    std::optional<Ranking> ranking_;
    bool closed_ = false;
    bool saved_ = true;
};

} // namespace app
