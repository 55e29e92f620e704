#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Enum.hpp"
#include "engine/services/notifications/LocalNotification.hpp"
#include "engine/tasks/Task.hpp"
#include "game/modules/LocalDateTime.hpp"
#include "game/utils/singletons/Singleton.hpp"

namespace Torvane {

#define TORVANE_NOTIFICATION_TYPES(X) \
    X(None, 0)                        \
    X(TradeCaptainRevival, 1)         \
    X(ReturnGame_3, 2)                \
    X(ReturnGame_7, 3)                \
    X(ReturnGame_14, 4)               \
    X(TakenDailyBonusWarning, 5)
DRIFTWOOD_ENUM(TorvaneNotificationType, int32_t, TORVANE_NOTIFICATION_TYPES)
#undef TORVANE_NOTIFICATION_TYPES

// The game's local notifications: reminders to come back after 3, 7 and 14 days carrying an
// experience-booster multiplier for the next start, the daily-bonus warning and the trade-raft
// reminder. The permission is asked once per device and kept in the device folder.
class NotificationManager : public Utils::Singleton<NotificationManager> {
public:
    static constexpr int MORNING_HOUR = 11;
    static constexpr int NIGHT_HOUR = 23;
    static constexpr std::string_view GiveExpBoostMultKey = "giveExpBoostMult";

    // The large icon every notification shows.
    std::string largeIcon;

    // Asks the permission the first time; when permitted, hands the multiplier of the last pending
    // return reminder to the interface and clears every scheduled and delivered notification.
    engine::Task<> Init();
    // Replaces every scheduled notification with the three return reminders.
    void CreateNotifications();
    // Schedules the daily-bonus warning anew.
    void OnDailyBonusTaken();
    // Schedules the repeating trade-raft reminder when the local player's level opens the trade raft.
    void CaptainRevivalNotification_OnQuitApp();

    engine::services::LocalNotification CreateNotification(double fireAfterSec, bool isRepeated,
                                                           TorvaneNotificationType type) const;
    // Seconds from `now` to the daily-bonus warning: 36 hours on, moved out of the night.
    static int64_t GetTakedDailyNotificationTime(local_date_time::LocalTime now);
    static int64_t GetTakedDailyNotificationTime() {
        return GetTakedDailyNotificationTime(local_date_time::Now());
    }
    // When the trade-raft reminder shows: a day on, moved out of the night.
    static local_date_time::LocalTime GetTradeDovoTime(local_date_time::LocalTime now);
    static TorvaneNotificationType GetNotificationTypeByDay(int32_t days);
    // Authorized or provisional.
    static bool CanSendNotification();
    static engine::services::NotificationPermission notificationPermissionStatus();

private:
    void ReplaceScheduled(TorvaneNotificationType type, int64_t fireAfterSeconds, bool repeats);
    void TakeReminderMultiplier();
};

}  // namespace Torvane
