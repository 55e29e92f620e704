/*
 * Checks when NotificationManager's reminders fall due and what it schedules once permission has
 * been asked. The first tests call its static functions with fixed times and days and need no app.
 * The others run the manager over a recording back end: a test sets the permission answer, calls
 * Start to run Init, and then reads the scheduled list from the LocalNotifications singleton.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/text/LocalizationContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/services/notifications/LocalNotifications.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/modules/NotificationManager.hpp"
#include "game/monetization/z_DailyBonusManager.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::services::LocalNotification;
using engine::services::LocalNotifications;
using engine::services::NotificationPermission;
using engine::services::RecordingNotificationBackEnd;
using local_date_time::LocalTime;
using Torvane::NotificationManager;

// The parse result is dereferenced unchecked, so the text must be a valid local time.
LocalTime At(const char* text) {
    return *local_date_time::FromText(text);
}

TEST(NotificationTimes, TheDailyBonusWarningComesThirtySixHoursOnOutOfTheNight) {
    struct Row {
        const char* taken;
        const char* warned;
    };
    // In these rows the time 36 hours on is too late or too early, so the hour moves forward to 11
    // and the minutes stay: 20:30 on the 2nd gives 08:30 on the 4th, warned at 11:30, while 11:20
    // gives 23:20 on the 3rd, warned at 11:20 the next day.
    for (const Row& row : {Row{"2026-03-02T20:30:00", "2026-03-04T11:30:00"},
                           Row{"2026-03-02T11:20:00", "2026-03-04T11:20:00"},
                           Row{"2026-03-02T18:00:00", "2026-03-04T11:00:00"},
                           Row{"2026-03-02T16:45:00", "2026-03-04T11:45:00"}}) {
        const LocalTime taken = At(row.taken);
        const int64_t delay = NotificationManager::GetTakedDailyNotificationTime(taken);
        // The delay is in seconds counted from the time taken; the 20:30 row needs 39 hours, or
        // 140400 seconds.
        EXPECT_EQ(local_date_time::ToText(taken + std::chrono::seconds(delay)), row.warned) << row.taken;
    }
}

TEST(NotificationTimes, TheTradeRaftReminderComesADayOnOutOfTheNight) {
    struct Row {
        const char* now;
        const char* reminded;
    };
    // 19:00 stays a plain 24 hours later. A day after 05:30 is still night, so that reminder moves
    // six more hours to 11:30, and the 22:15 one lands at 08:15, 58 hours after the start.
    for (const Row& row : {Row{"2026-03-02T19:00:00", "2026-03-03T19:00:00"},
                           Row{"2026-03-02T22:15:00", "2026-03-05T08:15:00"},
                           Row{"2026-03-02T05:30:00", "2026-03-03T11:30:00"}})
        EXPECT_EQ(local_date_time::ToText(NotificationManager::GetTradeDovoTime(At(row.now))), row.reminded)
            << row.now;
}

TEST(NotificationTimes, DaysNameTheirReturnReminders) {
    EXPECT_EQ(NotificationManager::GetNotificationTypeByDay(3),
              Torvane::TorvaneNotificationType::ReturnGame_3);
    EXPECT_EQ(NotificationManager::GetNotificationTypeByDay(7),
              Torvane::TorvaneNotificationType::ReturnGame_7);
    EXPECT_EQ(NotificationManager::GetNotificationTypeByDay(14),
              Torvane::TorvaneNotificationType::ReturnGame_14);
    EXPECT_EQ(NotificationManager::GetNotificationTypeByDay(5), Torvane::TorvaneNotificationType::None);
}

// The manager on a scene object over the recording back end, which answers what the test sets.
class NotificationManagerTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        app().MakeCurrent();
        content::RegisterLocalization(app());
        auto backEnd = std::make_unique<RecordingNotificationBackEnd>();
        // Kept as a raw pointer before the move, because LocalNotifications takes over the back
        // end; the pointer is valid only while it keeps that object.
        backEnd_ = backEnd.get();
        LocalNotifications::Get().SetBackEnd(std::move(backEnd));
        manager_ = &engine::SceneObject::Create("Notifications").AddComponent<NotificationManager>();
    }
    // The back end's answer must be set before this runs. A failed ASSERT here leaves only this
    // helper, not the calling test.
    void Start() {
        const engine::Task<> init = manager_->Init();
        for (int frame = 0; frame < 5 && !init.IsCompleted(); ++frame) app().Step();
        ASSERT_TRUE(init.IsCompletedSuccessfully());
    }
    static std::vector<std::string> ScheduledIds() {
        std::vector<std::string> ids;
        for (const LocalNotification& notification : LocalNotifications::Get().GetScheduled())
            ids.push_back(notification.id);
        return ids;
    }

    RecordingNotificationBackEnd* backEnd_ = nullptr;
    NotificationManager* manager_ = nullptr;
};

TEST_F(NotificationManagerTest, AfterADenialNothingIsEverScheduledOrAskedAgain) {
    backEnd_->answer = NotificationPermission::Denied;
    Start();
    Start();
    EXPECT_EQ(backEnd_->permissionRequests, 1);
    EXPECT_EQ(NotificationManager::notificationPermissionStatus(), NotificationPermission::Denied);
    manager_->CreateNotifications();
    manager_->OnDailyBonusTaken();
    EXPECT_TRUE(ScheduledIds().empty());
}

TEST_F(NotificationManagerTest, TheReturnRemindersReplaceEverythingScheduledWithTheirMultipliers) {
    backEnd_->answer = NotificationPermission::Authorized;
    Start();
    EXPECT_EQ(backEnd_->permissionRequests, 1);
    // Schedules the daily bonus warning first, so the exact list below shows that
    // CreateNotifications removed it.
    manager_->OnDailyBonusTaken();
    manager_->CreateNotifications();
    const std::vector<LocalNotification> scheduled = LocalNotifications::Get().GetScheduled();
    ASSERT_EQ(ScheduledIds(), (std::vector<std::string>{"ReturnGame_3", "ReturnGame_7", "ReturnGame_14"}));
    // Delays are whole days in seconds: 3 * 86400 = 259200, 7 * 86400 = 604800 and 14 * 86400 =
    // 1209600.
    EXPECT_EQ(scheduled[0].fireAfterSeconds, 259200);
    EXPECT_EQ(scheduled[1].fireAfterSeconds, 604800);
    EXPECT_EQ(scheduled[2].fireAfterSeconds, 1209600);
    EXPECT_EQ(scheduled[0].userInfo.at("giveExpBoostMult"), "2");
    EXPECT_EQ(scheduled[2].userInfo.at("giveExpBoostMult"), "5");
    EXPECT_FALSE(scheduled[0].repeats);
}

TEST_F(NotificationManagerTest, TheDailyBonusWindowsCloseSchedulesTheWarningOnceWhateverHowOftenItCloses) {
    backEnd_->answer = NotificationPermission::Provisional;
    Start();
    int closed = 0;
    z_DailyBonusManager::OnBonusWindowClosed([&closed] { ++closed; });
    z_DailyBonusManager::OnBonusWindowClosed([&closed] { ++closed; });
    // The callback runs on both closes, yet the second close leaves a single entry under the same
    // id.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(ScheduledIds(), (std::vector<std::string>{"TakenDailyBonusWarning"}));
    const LocalNotification warning = LocalNotifications::Get().GetScheduled().front();
    EXPECT_EQ(warning.title, "A new daily bonus");
    EXPECT_TRUE(warning.userInfo.empty());
}

TEST_F(NotificationManagerTest, AStartHandsOnTheMultiplierOfTheLastPendingReminderAndClearsAll) {
    backEnd_->answer = NotificationPermission::Authorized;
    Start();
    // Fourteen days is scheduled before seven so that the last entry listed is not the last to
    // fire. Their multipliers differ, 5 and 2, so the value read back tells which reminder was
    // used.
    for (const auto& [type, days] : {std::pair{Torvane::TorvaneNotificationType::ReturnGame_14, 14},
                                     std::pair{Torvane::TorvaneNotificationType::ReturnGame_7, 7}})
        LocalNotifications::Get().Schedule(manager_->CreateNotification(days * 86400.0, false, type));
    // Removes any value the first start may have left, so the 2 read below must come from the
    // second.
    engine::CurrentPreferences().DeleteKey("giveExpBoostMult");
    Start();
    EXPECT_EQ(engine::CurrentPreferences().GetInt("giveExpBoostMult", 0), 2)
        << "the 7-day reminder is listed last";
    EXPECT_TRUE(ScheduledIds().empty());
    EXPECT_EQ(backEnd_->removals, 2);
}

}  // namespace
