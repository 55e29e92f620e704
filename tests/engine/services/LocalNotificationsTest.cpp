/*
 * Checks that scheduled notifications persist in a JSON file, come due by an adjustable clock and
 * reach a recording back end. SetUp makes the test's app current and then calls the fixture's
 * Open, which points the service at the file and gives it a fresh recorder and the clock. Tests
 * call Open again to stand for a restart of the game, so what they see afterwards has come through
 * the file. Moving now_ and then calling DeliverDue is how time passes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/notifications/LocalNotifications.hpp"
#include "engine/storage/Files.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::services::LocalNotification;
using engine::services::LocalNotifications;
using engine::services::RecordingNotificationBackEnd;

// The service over a file of the test's folder, on a clock the test moves.
class LocalNotificationsTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        app().MakeCurrent();
        Open();
    }
    // Each call leaves backEnd_ on a new recorder with an empty shown list, so a test reads after
    // a reopen just what was delivered since.
    void Open() {
        LocalNotifications& notifications = LocalNotifications::Get();
        notifications.Open(File());
        auto backEnd = std::make_unique<RecordingNotificationBackEnd>();
        // The raw pointer has to be taken before the move, which leaves the local unique_ptr null;
        // from then on the service owns the recorder.
        backEnd_ = backEnd.get();
        notifications.SetBackEnd(std::move(backEnd));
        // The lambda reads now_ at each call, so a test can move time without opening the service
        // again.
        notifications.SetClock([this] { return now_; });
    }
    engine::files::Path File() const { return data_.path() / "Game" / "Notifications.json"; }
    static LocalNotification Reminder(const std::string& id, int64_t seconds, bool repeats = false) {
        LocalNotification notification;
        notification.id = id;
        notification.title = "Title of " + id;
        notification.body = "Body";
        notification.fireAfterSeconds = seconds;
        notification.repeats = repeats;
        notification.userInfo = {{"giveExpBoostMult", "5"}};
        return notification;
    }

    // A fixed start in whole seconds makes due times exact: a reminder of 60 seconds is due at
    // 1'800'000'060.
    std::chrono::system_clock::time_point now_ = std::chrono::system_clock::from_time_t(1'800'000'000);
    RecordingNotificationBackEnd* backEnd_ = nullptr;
};

TEST_F(LocalNotificationsTest, TheScheduleWithItsUserInfoLastsAcrossOpens) {
    LocalNotifications::Get().Schedule(Reminder("ReturnGame_3", 259200));
    LocalNotifications::Get().Schedule(Reminder("ReturnGame_7", 604800));
    LocalNotifications::Get().Cancel("ReturnGame_3");
    // There is no explicit save before this, so both the added and the cancelled entry must reach
    // the file by themselves.
    Open();
    const auto scheduled = LocalNotifications::Get().GetScheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].id, "ReturnGame_7");
    EXPECT_EQ(scheduled[0].userInfo.at("giveExpBoostMult"), "5");
    EXPECT_EQ(LocalNotifications::Get().schedule()[0].dueAt, 1'800'000'000 + 604800);
}

TEST_F(LocalNotificationsTest, ADueNotificationIsDeliveredOnceAndARepeatingOneComesAgain) {
    LocalNotifications::Get().Schedule(Reminder("Once", 60));
    LocalNotifications::Get().Schedule(Reminder("Daily", 86400, true));
    LocalNotifications::Get().DeliverDue();
    EXPECT_TRUE(backEnd_->shown.empty()) << "nothing is due yet";
    // 25 hours are 90000 seconds, past both the 60 of the first reminder and the 86400 of the
    // repeating one.
    now_ += std::chrono::hours(25);
    LocalNotifications::Get().DeliverDue();
    // The second call at the same moment must add nothing; two entries in all prove that each
    // reminder was shown once.
    LocalNotifications::Get().DeliverDue();
    ASSERT_EQ(backEnd_->shown.size(), 2u);
    EXPECT_EQ(backEnd_->shown[0].id, "Once");
    EXPECT_EQ(backEnd_->shown[1].id, "Daily");
    Open();
    ASSERT_EQ(LocalNotifications::Get().schedule().size(), 1u);
    EXPECT_EQ(LocalNotifications::Get().schedule()[0].dueAt, 1'800'000'000 + 2 * 86400)
        << "the repeating one is due at its next time after now";
}

// Four days are 345600 seconds: the 3-day reminder is past and dropped, the 7-day one is still
// ahead, and the daily one stays because it repeats. Its fourth time falls exactly on the new now,
// and the empty shown list proves that this too counts as missed.
TEST_F(LocalNotificationsTest, WhatCameDueWhileTheGameWasClosedIsNeverShown) {
    LocalNotifications::Get().Schedule(Reminder("ReturnGame_3", 259200));
    LocalNotifications::Get().Schedule(Reminder("ReturnGame_7", 604800));
    LocalNotifications::Get().Schedule(Reminder("TradeCaptainRevival", 86400, true));
    now_ += std::chrono::days(4);
    Open();
    LocalNotifications::Get().DeliverDue();
    EXPECT_TRUE(backEnd_->shown.empty());
    std::vector<std::string> left;
    for (const LocalNotification& notification : LocalNotifications::Get().GetScheduled())
        left.push_back(notification.id);
    EXPECT_EQ(left, (std::vector<std::string>{"ReturnGame_7", "TradeCaptainRevival"}));
}

TEST_F(LocalNotificationsTest, ADamagedScheduleIsSetAsideAndAnEmptyOneUsed) {
    ASSERT_TRUE(engine::files::CreateDirectories(File().parent_path()));
    // The text breaks off inside an object, so it cannot be parsed as JSON at all.
    ASSERT_TRUE(engine::files::WriteAllText(File(), "[{\"notification\": 3"));
    Open();
    EXPECT_TRUE(LocalNotifications::Get().GetScheduled().empty());
    EXPECT_TRUE(engine::files::FileExists(File().string() + ".damaged"));
    bool warned = false;
    for (const engine::LogEntry& entry : log().captured())
        warned = warned || (entry.level == engine::LogLevel::Warning &&
                            entry.message.find("set aside") != std::string::npos);
    EXPECT_TRUE(warned);
    // After the damage the service must still save: the new reminder has to survive another
    // reopen.
    LocalNotifications::Get().Schedule(Reminder("New", 10));
    Open();
    EXPECT_EQ(LocalNotifications::Get().GetScheduled().size(), 1u);
}

}  // namespace
