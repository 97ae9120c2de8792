/*
 * Builds the notices for the moment the app is left and hands them to the push layer. Load
 * registers the one channel whose id Set puts on each notice, so both have to use NormalCannelId.
 * Set gathers what the loaded game calls for, orders it by delay and numbers it from 1. It does
 * not cancel what an earlier Set scheduled; that takes a call to Clear.
 */
#include "online/notifications/local_notification_handle.h"

#include "state/config/game_settings.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"
#include "state/text/localize_master.h"
#include "state/util/network_clock.h"
#include "state/util/util.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace online {

// The fallback is applied here, so later code can count on a delay above 0: 0 and -5 both become
// 180, while 1 stays 1.
LocalNotificationHandle::NotificationData::NotificationData(std::string titleText, std::string messageText,
                                                            int delaySeconds, std::string channelId)
    : title(std::move(titleText)), message(std::move(messageText)),
      elapsedTime(delaySeconds > 0 ? delaySeconds : FallbackDelaySeconds), cannelId(std::move(channelId)) {}

void LocalNotificationHandle::Clear() {
    push_.AllClear();
}

void LocalNotificationHandle::Load() {
    const LocalizeMaster& system = LocalizeMaster::System();
    push_.RegisterChannel(NormalCannelId, system.Get("NormalChannel"), system.Get("NormalChanelDescription"));
}

void LocalNotificationHandle::Set() {
    // The copied pointer keeps this game alive to the end of the method, even if DataCenter::data
    // is replaced.
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (!DataCenter::loaded || game == nullptr) {
        return;
    }
    Util::DebugLog("QuillfenPush: プッシュ通知の登録処理");
    const LocalizeMaster& system = LocalizeMaster::System();
    std::vector<NotificationData> notifications;
    // Without the trusted time the recovery cannot be counted, and a guessed delay would tell a lie.
    if (game->castle.LimitAttackCount() < GameSettings::MaxAttackCount && NetworkClock::GetNetworkTime()) {
        notifications.emplace_back(system.Get("RecoveryAttackCountTitle"), system.Get("RecoveryAttackCount"),
                                   game->castle.GetRecoveryAttackCountInt(), NormalCannelId);
    }
    // The delay is the whole pool time counted from now, and the text names the mine's upper
    // limit, not what it holds at present.
    if (const std::shared_ptr<Building> mine = game->GetBuilding(Building::Kind::Mine)) {
        notifications.emplace_back(mine->GetName().value_or(""),
                                   system.Get("MineMax", {Util::ConvertShowGold(mine->MaxPoolValue())}),
                                   GameSettings::MaxBuildingPoolTime, NormalCannelId);
    }
    // The position after sorting becomes the badge count, so the number grows in the order the
    // notices appear. With the recovery at 50,000 s and the mine at 43,200 s, the mine gets 1 and
    // the recovery 2.
    std::ranges::stable_sort(notifications, {}, &NotificationData::elapsedTime);
    for (std::size_t index = 0; index < notifications.size(); ++index) {
        const NotificationData& notification = notifications[index];
        push_.SetAndroidNotification(notification.title, notification.message, static_cast<int>(index) + 1,
                                     notification.elapsedTime, notification.cannelId);
    }
}

} // namespace online
