/*
 * Schedules local notifications that call the player back, and collects the booster multiplier the
 * return reminders carry. `Init` settles the permission, saves the multiplier to the preferences,
 * then clears what is scheduled or delivered. The other entry points schedule reminders for 3, 7
 * and 14 days, a daily bonus warning and the trade captain's notice. All of them stop early
 * without permission, and all scheduling goes through `CreateNotification`, which uses the type's
 * name as the id.
 */
#include "game/modules/NotificationManager.hpp"

#include <array>
#include <charconv>
#include <chrono>
#include <optional>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/services/notifications/LocalNotifications.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/text/Localization.hpp"
#include "game/modules/GameServicesManager.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/utils/savable/z_SavableVar.hpp"
#include "game/world/TransportManager.hpp"

namespace Torvane {
namespace {

using engine::services::LocalNotification;
using engine::services::LocalNotifications;
using engine::services::NotificationPermission;
using local_date_time::LocalTime;
using std::chrono::hours;

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
// Each value needs a case in `GetNotificationTypeByDay`; without one the reminder would be
// scheduled as type `None`, with no texts.
constexpr std::array kReturnDays{3, 7, 14};

struct PermissionState {
    // Stored per device, and `NotDetermined` until the player has answered, which is what makes
    // `Init` ask.
    z_SavableVar<int32_t> notificationPermissionStatus{
        z_FileSystemType::Device, static_cast<int32_t>(NotificationPermission::NotDetermined),
        "notificationPermissionStatus"};
};

z_SavableVar<int32_t>& StoredPermission() {
    return engine::AppStatic<PermissionState>::Get().notificationPermissionStatus;
}

// The localization keys of a type's texts: title, subtitle and body.
struct NotificationTexts {
    const char* title;
    // May be null, as for the daily bonus warning; `Text` turns a null key into an empty string.
    const char* subtitle;
    const char* body;
};

std::optional<NotificationTexts> TextsOf(TorvaneNotificationType type) {
    switch (type) {
        case TorvaneNotificationType::TradeCaptainRevival:
            return NotificationTexts{"Notifications.TradeDovoComing.Title",
                                     "Notifications.TradeDovoComing.MeetCaptain",
                                     "Notifications.TradeDovoComing.Description"};
        case TorvaneNotificationType::ReturnGame_3:
            return NotificationTexts{"Notifications.ReturnGame3.Title", "Notifications.ReturnGame3.Return",
                                     "Notifications.ReturnGame3.Description"};
        case TorvaneNotificationType::ReturnGame_7:
            return NotificationTexts{"Notifications.ReturnGame7.Title", "Notifications.ReturnGame7.Return",
                                     "Notifications.ReturnGame7.Description"};
        case TorvaneNotificationType::ReturnGame_14:
            return NotificationTexts{"Notifications.ReturnGame14.Title", "Notifications.ReturnGame14.Return",
                                     "Notifications.ReturnGame14.Description"};
        case TorvaneNotificationType::TakenDailyBonusWarning:
            return NotificationTexts{"Notifications.TakenDailyBonusWarning.Title", nullptr,
                                     "Notifications.TakenDailyBonusWarning.Description"};
        default:
            return std::nullopt;
    }
}

// The booster multiplier a return reminder carries; none for other types.
const char* MultiplierOf(TorvaneNotificationType type) {
    switch (type) {
        case TorvaneNotificationType::ReturnGame_3:
        case TorvaneNotificationType::ReturnGame_7:
            return "2";
        case TorvaneNotificationType::ReturnGame_14:
            return "5";
        default:
            return nullptr;
    }
}

bool IsReturnReminder(const std::string& id) {
    // These must equal the enum names, because `CreateNotification` builds the id with `EnumName`.
    // A renamed type would no longer be recognised here and its multiplier would be lost.
    return id == "ReturnGame_3" || id == "ReturnGame_7" || id == "ReturnGame_14";
}

std::string Text(const char* key) {
    return key ? engine::Localization::Current().GetText(key) : std::string();
}

}  // namespace

engine::Task<> NotificationManager::Init() {
    // On these devices the permission is never requested, and scheduled notifications are left as
    // they are.
    if (GameServicesManager::IsAltMobileDevice()) co_return;
    if (notificationPermissionStatus() == NotificationPermission::NotDetermined) {
        std::optional<NotificationPermission> answer;
        LocalNotifications::Get().RequestPermission(
            [&answer](NotificationPermission status) { answer = status; });
        while (!answer) co_await engine::WaitForNextFrame();
        // Saved at once, so a later start finds the answer and does not ask again, unless the
        // answer was itself `NotDetermined`.
        StoredPermission().SetValue(static_cast<int32_t>(*answer));
        StoredPermission().Save();
        engine::LogInfo("Notification permission: " + engine::EnumName(*answer));
    }
    if (!CanSendNotification()) co_return;
    // Must come before `CancelAll`, because the multiplier is read from the reminders that are
    // still scheduled.
    TakeReminderMultiplier();
    LocalNotifications::Get().CancelAll();
    LocalNotifications::Get().RemoveAllDelivered();
}

void NotificationManager::TakeReminderMultiplier() {
    // The scan looks at what is still scheduled, whether or not the player opened a notification.
    // If several reminders carry a multiplier, the last one in the list wins, since each
    // overwrites the same preference.
    for (const LocalNotification& scheduled : LocalNotifications::Get().GetScheduled()) {
        if (!IsReturnReminder(scheduled.id)) continue;
        const auto multiplier = scheduled.userInfo.find(std::string(GiveExpBoostMultKey));
        if (multiplier == scheduled.userInfo.end()) continue;
        const std::string& text = multiplier->second;
        int32_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number: "2" is taken, while "2x" stops before the end and an
        // empty text gives an error. Such a reminder is skipped and the rest are still read.
        if (error != std::errc() || end != text.data() + text.size()) {
            engine::LogWarning("Notifications: the reminder " + scheduled.id +
                               " carries no whole multiplier");
            continue;
        }
        engine::CurrentPreferences().SetInt(GiveExpBoostMultKey, value);
    }
}

void NotificationManager::CreateNotifications() {
    if (!CanSendNotification()) return;
    // This drops every scheduled notification, including a daily bonus warning or captain's
    // notice, so those have to be scheduled after this call to survive.
    LocalNotifications::Get().CancelAll();
    // The delays count from now: 3 days is 259200 seconds, 7 days 604800 and 14 days 1209600.
    for (const int32_t days : kReturnDays)
        ReplaceScheduled(GetNotificationTypeByDay(days), days * kSecondsPerDay, false);
}

void NotificationManager::OnDailyBonusTaken() {
    if (!CanSendNotification()) return;
    ReplaceScheduled(TorvaneNotificationType::TakenDailyBonusWarning, GetTakedDailyNotificationTime(), false);
}

void NotificationManager::CaptainRevivalNotification_OnQuitApp() {
    if (!CanSendNotification()) return;
    const Player* player = Player::Instance();
    // The level test below needs the player's stats, and the notice is skipped if the save or
    // transport service does not exist.
    if (!player || !player->Stats || !SaveLoadManager::Instance() || !TransportManager::Instance()) return;
    if (!TransportManager::PlayerHasRequiredLevel(player->Stats->GetPlayerLevel())) return;
    // Read once, so that the target time and the delay are measured from the same moment.
    const LocalTime now = local_date_time::Now();
    const int64_t delay =
        std::chrono::duration_cast<std::chrono::seconds>(GetTradeDovoTime(now) - now).count();
    ReplaceScheduled(TorvaneNotificationType::TradeCaptainRevival, delay, true);
}

void NotificationManager::ReplaceScheduled(TorvaneNotificationType type, int64_t fireAfterSeconds,
                                           bool repeats) {
    LocalNotifications::Get().Schedule(
        CreateNotification(static_cast<double>(fireAfterSeconds), repeats, type));
}

LocalNotification NotificationManager::CreateNotification(double fireAfterSec, bool isRepeated,
                                                          TorvaneNotificationType type) const {
    LocalNotification notification;
    notification.id = engine::EnumName(type);
    notification.fireAfterSeconds = static_cast<int64_t>(fireAfterSec);
    notification.repeats = isRepeated;
    // A type without texts still gives a notification, with its title, subtitle and body left
    // unset.
    if (const std::optional<NotificationTexts> texts = TextsOf(type)) {
        notification.title = Text(texts->title);
        notification.subtitle = Text(texts->subtitle);
        notification.body = Text(texts->body);
    }
    notification.largeIcon = largeIcon;
    // Only return reminders carry the multiplier; `TakeReminderMultiplier` reads it back under the
    // same key in a later `Init`.
    if (const char* multiplier = MultiplierOf(type))
        notification.userInfo.emplace(std::string(GiveExpBoostMultKey), multiplier);
    return notification;
}

int64_t NotificationManager::GetTakedDailyNotificationTime(LocalTime now) {
    // Aims 36 hours ahead, then moves a night hour to the day. Taken at 10:00, the bonus gives
    // 22:00 the next day; if that hour is at or past `NIGHT_HOUR`, 12 more hours make it 10:00, 48
    // hours or 172800 seconds after the start.
    LocalTime t = now + hours(36);
    const int hour = local_date_time::Hour(t);
    if (hour > NIGHT_HOUR - 1)
        t += hours(12);
    else if (hour <= MORNING_HOUR - 1)
        t += hours(MORNING_HOUR - hour);
    return std::chrono::duration_cast<std::chrono::seconds>(t - now).count();
}

LocalTime NotificationManager::GetTradeDovoTime(LocalTime now) {
    // Starts from the same clock time tomorrow. From 21:00 on, 34 hours more lead to a morning:
    // 22:30 today gives 22:30 tomorrow, then 08:30 two days after that, 58 hours in all. Hours
    // before `MORNING_HOUR` move up to it on the same day, and other times stay.
    LocalTime t = now + hours(24);
    const int hour = local_date_time::Hour(t);
    if (hour >= 21)
        t += hours(34);
    else if (hour < MORNING_HOUR)
        t += hours(MORNING_HOUR - hour);
    return t;
}

TorvaneNotificationType NotificationManager::GetNotificationTypeByDay(int32_t days) {
    switch (days) {
        case 3:
            return TorvaneNotificationType::ReturnGame_3;
        case 7:
            return TorvaneNotificationType::ReturnGame_7;
        case 14:
            return TorvaneNotificationType::ReturnGame_14;
        default:
            return TorvaneNotificationType::None;
    }
}

bool NotificationManager::CanSendNotification() {
    const NotificationPermission status = notificationPermissionStatus();
    // Provisional permission is enough to schedule; a denied or still open answer is not.
    return status == NotificationPermission::Authorized || status == NotificationPermission::Provisional;
}

NotificationPermission NotificationManager::notificationPermissionStatus() {
    // The status is stored as a plain integer, so the enum's numeric values must stay stable
    // between builds.
    return static_cast<NotificationPermission>(StoredPermission().Value());
}

}  // namespace Torvane
