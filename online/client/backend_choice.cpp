/*
 * Picks the server named in the settings or the embedded backend, and wraps whichever opens in a
 * client. Either branch logs a failure and returns a null client, still with its origin.
 */
#include "online/client/backend_choice.h"

#include "engine/log.h"
#include "online/client/embedded_backend.h"
#include "online/client/remote_api.h"
#include "platform/app_paths.h"
#include "platform/settings_file.h"
#include "state/config/game_settings.h"

namespace online {
namespace {

constexpr const char* AddressSetting = "backendAddress";
constexpr const char* EmbeddedOrigin = "embedded";

} // namespace

BackendChoice ChooseBackend() {
    const std::string address = platform::SettingsFile::GetString(AddressSetting, "");
    if (!address.empty()) {
        auto api = RemoteApi::Open(address);
        if (!api.Ok()) {
            engine::LogError("the backend address of settings.json is not used: " + api.GetStatus().message);
            // An unusable address does not fall back to the embedded backend. That would sign the
            // player in to another home, with another account, so the run stays offline under the
            // configured origin.
            return {nullptr, address};
        }
        return {std::make_unique<BackendClient>(std::move(api.Value())), address};
    }
    backend::Service::Options options;
    options.appKey = {GameSettings::FireBaseGuestMail(), GameSettings::FireBaseGuestPassword()};
    auto api = EmbeddedApi::Open(platform::OnlineDirectory(), std::move(options));
    if (!api.Ok()) {
        engine::LogError("the embedded backend cannot open: " + api.GetStatus().message);
        return {nullptr, EmbeddedOrigin};
    }
    return {std::make_unique<BackendClient>(std::move(api.Value())), EmbeddedOrigin};
}

} // namespace online
