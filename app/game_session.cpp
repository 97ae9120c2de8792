#include "app/game_session.h"

#include "app/components/game_components.h"
#include "app/game_scenes.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/run_statics.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/templates/component_registry.h"
#include "online/chat/chat.h"
#include "platform/app_paths.h"
#include "platform/desktop_notifications.h"
#include "platform/recording_notification_service.h"
#include "platform/settings_file.h"
#include "platform/user_timers.h"
#include "presentation/dialog/developer_alert.h"
#include "presentation/sound/music.h"
#include "presentation/sound/sound_setup.h"
#include "state/config/settings.h"
#include "state/models/game_data.h"
#include "state/persist/storage_manager.h"
#include "state/services/services.h"
#include "state/startup/data_center.h"
#include "state/startup/scene_watcher.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

namespace app {
namespace {

bool EnsureDataDirectory(std::ostream& errors) {
    const std::filesystem::path directory = platform::DataDirectory();
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (!error && std::filesystem::is_directory(directory, error)) {
        return true;
    }
    errors << "castle-cards: cannot make the data folder " << directory << ": "
           << (error ? error.message() : "a file of that name is in the way") << '\n';
    return false;
}

// The compiled-in content folder, unless CASTLE_CARDS_CONTENT names another (tests, content work).
std::filesystem::path ContentDirectory() {
    const char* chosen = std::getenv("CASTLE_CARDS_CONTENT");
    return chosen != nullptr && *chosen != '\0' ? std::filesystem::path(chosen)
                                                : std::filesystem::path(CASTLE_CARDS_CONTENT_DIR);
}

// A settings file that cannot be read would quietly give another pass phrase, and with it a save
// that cannot be read, or send the clock's traffic to servers the player never chose: nothing starts
// until it is mended (a missing file is fine).
bool SettingsReadable(std::ostream& errors) {
    std::optional<std::string> error = platform::SettingsFile::Check();
    if (!error) {
        error = platform::SettingsFile::CheckString(Storage::StorageManager::PassPhraseKey);
    }
    if (!error) {
        error = DataCenter::CheckTimeServers();
    }
    if (error) {
        errors << "castle-cards: " << *error
               << "; the game does not start until the settings file is mended\n";
    }
    return !error;
}

// The desktop's notifications in a window, the helper beside this program leaving them to the
// user's service manager where one runs; headless runs record them.
std::unique_ptr<platform::NotificationService> NotificationServiceFor(bool headless, engine::World& world) {
    if (headless) {
        return std::make_unique<platform::RecordingNotificationService>();
    }
    platform::DesktopNotifications::Setup setup;
    setup.icon = ContentDirectory() / "Sprites/UI/Icon/Notice.svg";
    std::error_code error;
    if (const std::filesystem::path helper = platform::ProgramDirectory() / "castle-cards-notify";
        platform::UserTimers::ManagerRunning() && std::filesystem::is_regular_file(helper, error)) {
        setup.helper = helper;
    }
    if (const std::filesystem::path runtime = platform::RuntimeDirectory(); !runtime.empty()) {
        setup.records = runtime / "notices";
    }
    return std::make_unique<platform::DesktopNotifications>(std::move(setup), world.Timers());
}

} // namespace

std::unique_ptr<GameSession> GameSession::Open(const Options& options, std::ostream& errors) {
    if (options.dataDirectory) {
        platform::SetDataDirectory(*options.dataDirectory);
    }
    platform::SettingsFile::Reload();
    if (!SettingsReadable(errors) || !EnsureDataDirectory(errors)) {
        return nullptr;
    }
    std::unique_ptr<GameSession> session(new GameSession(options.headless));
    SceneWatcher::ChanceSeed = options.seed;
    return session;
}

GameSession::GameSession(bool headless)
    : preferences_(platform::DataDirectory()), assets_(ContentDirectory()),
      audio_(headless ? std::make_unique<engine::audio::RecordingAudioDevice>()
                      : engine::sdl::SdlAudio::Open()),
      videoAd_(adNetwork_, Settings::GetAdMobVideoAppId()),
      notificationService_(NotificationServiceFor(headless, world_)) {
    engine::ResetRunStatics();
    // Music and sounds render beside the frames, so no scene change waits for them.
    engine::audio::GetClipLibrary().SetRendersOffThread(true);
    engine::SetPreferences(&preferences_);
    engine::SetAssets(&assets_);
    engine::audio::SetAudioDevice(audio_.get());
    RegisterGameComponents(engine::templates::GetComponentRegistry());
    presentation::RegisterSoundHooks();
    services::Services::Install(notices_);
    services::Services::Install(sounds_);
    services::Services::Install(scenes_);
    crossPromotion_.Load();
    services::Services::Install(bannerAds_);
    services::Services::Install(videoAd_);
    services::Services::Install(notifications_);
    backend_ = online::ChooseBackend();
    if (backend_.client) {
        signIn_.emplace(*backend_.client, backend_.origin, world_.Timers());
        services::Services::Install(*signIn_);
        // A restore ends the run as a stop signal does; the restored files are never saved over.
        backup_.emplace(*backend_.client, world_, [] { std::raise(SIGTERM); });
        services::Services::Install(*backup_);
        ranking_.emplace(*backend_.client, &online::IsKnownMonster);
        services::Services::Install(*ranking_);
        Chat::UseClient(backend_.client.get());
        services::Services::Install(chat_);
    }
    // The developer alert's closing ends the run as a stop signal does: saved, then gone.
    presentation::ShowDeveloperAlerts(world_, [] { std::raise(SIGTERM); });
    RegisterGameScenes(world_);
    world_.LoadScene(FirstSceneName);
}

GameSession::~GameSession() {
    Close();
}

bool GameSession::Close() {
    if (closed_) {
        return saved_;
    }
    closed_ = true;
    world_.SetApplicationPaused(true);
    // Leaving while already in the background: what changed since then is written now, and what
    // failed before is tried once more.
    saved_ = DataCenter::data == nullptr || DataCenter::data->SaveProc();
    // The player's choices count as much as the game: a failed write of them fails the run too.
    saved_ = preferences_.Save() && saved_;
    // Tasks still waiting on a load (the title's music, say) end while what they belong to stands.
    assets_.AbandonLoads();
    // The saved game and the music player let go of their masters while the content is still there.
    engine::ResetRunStatics();
    ranking_.reset();
    backup_.reset();
    signIn_.reset();
    backend_.client.reset();
    Music::Reset();
    engine::audio::SetAudioDevice(nullptr);
    engine::SetAssets(nullptr);
    engine::SetPreferences(nullptr);
    return saved_;
}

} // namespace app
