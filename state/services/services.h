#pragma once

#include "engine/run_statics.h"
#include "state/services/backend_port.h"
#include "state/services/backup_port.h"
#include "state/services/banner_port.h"
#include "state/services/chat_port.h"
#include "state/services/clipboard_port.h"
#include "state/services/front_end_port.h"
#include "state/services/link_port.h"
#include "state/services/notices_port.h"
#include "state/services/notification_port.h"
#include "state/services/ranking_port.h"
#include "state/services/scene_port.h"
#include "state/services/sound_port.h"
#include "state/services/video_port.h"

#include <stdexcept>
#include <type_traits>

namespace services {

namespace detail {

// One port's installed implementation, or its null twin.
template <class Port, class Null> class Slot {
public:
    Port& Get() { return installed_ != nullptr ? *installed_ : null_; }
    // Takes the implementation when it is one of this port's.
    template <class Implementation> bool Offer(Implementation& implementation) {
        if constexpr (std::is_convertible_v<Implementation*, Port*>) {
            installed_ = &implementation;
            return true;
        }
        return false;
    }
    template <class Implementation> void Withdraw(const Implementation& implementation) {
        if constexpr (std::is_convertible_v<const Implementation*, const Port*>) {
            if (installed_ == static_cast<const Port*>(&implementation)) {
                installed_ = nullptr;
            }
        }
    }
    void Reset() { installed_ = nullptr; }

private:
    Port* installed_ = nullptr;
    Null null_;
};

struct Slots {
    Slot<BackendPort, NullBackend> backend;
    Slot<BackupPort, NullBackup> backup;
    Slot<BannerPort, NullBanner> banner;
    Slot<ChatPort, NullChat> chat;
    Slot<ClipboardPort, NullClipboard> clipboard;
    Slot<FrontEndPort, NullFrontEnd> frontEnd;
    Slot<LinkPort, NullLinks> links;
    Slot<NoticesPort, NullNotices> notices;
    Slot<NotificationPort, NullNotifications> notifications;
    Slot<RankingPort, NullRanking> ranking;
    Slot<ScenePort, NullScenes> scenes;
    Slot<SoundPort, NullSounds> sounds;
    Slot<VideoPort, NullVideo> video;

    template <class Visit> void ForEach(Visit&& visit) {
        visit(backend), visit(backup), visit(banner), visit(chat), visit(clipboard), visit(frontEnd);
        visit(links), visit(notices), visit(notifications), visit(ranking), visit(scenes), visit(sounds);
        visit(video);
    }
};

} // namespace detail

// The one holder of the run's outside services. Each accessor answers the implementation the
// program's session installed, or the port's null twin until then and again after the run's
// statics are reset. An installed implementation must outlive its installation. Main thread only.
class Services {
public:
    static BackendPort& Backend() { return All().backend.Get(); }
    static BackupPort& Backup() { return All().backup.Get(); }
    static BannerPort& Banner() { return All().banner.Get(); }
    static ChatPort& Chat() { return All().chat.Get(); }
    static ClipboardPort& Clipboard() { return All().clipboard.Get(); }
    static FrontEndPort& FrontEnd() { return All().frontEnd.Get(); }
    static LinkPort& Links() { return All().links.Get(); }
    static NoticesPort& Notices() { return All().notices.Get(); }
    static NotificationPort& Notifications() { return All().notifications.Get(); }
    static RankingPort& Ranking() { return All().ranking.Get(); }
    static ScenePort& Scenes() { return All().scenes.Get(); }
    static SoundPort& Sounds() { return All().sounds.Get(); }
    static VideoPort& Video() { return All().video.Get(); }

    // Installs the implementation as every port it implements.
    template <class Implementation> static void Install(Implementation& implementation) {
        bool taken = false;
        All().ForEach([&](auto& slot) { taken = slot.Offer(implementation) || taken; });
        if (!taken) {
            throw std::logic_error("Services::Install: the implementation is of no port");
        }
    }
    // Puts back the null twins where the implementation is installed.
    template <class Implementation> static void Uninstall(const Implementation& implementation) {
        All().ForEach([&](auto& slot) { slot.Withdraw(implementation); });
    }

private:
    static detail::Slots& All();
    static const engine::RunStaticReset reset_;
};

} // namespace services
