/*
 * Runs the game over a notification back end that records requests, saves, and checks the
 * reminders this schedules. It then restarts the app on the same data folder and expects the
 * booster promised by the last reminder to be offered. The back end must be in place before each
 * boot, since the permission request is counted from there.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BootedGameTest.hpp"
#include "engine/services/notifications/LocalNotifications.hpp"
#include "game/modules/NotificationManager.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/ui/windows/GiftWindows.hpp"

namespace {

using engine::services::LocalNotification;
using engine::services::LocalNotifications;
using engine::services::NotificationPermission;
using engine::services::RecordingNotificationBackEnd;

// The booted game over the recording back end, which authorizes notifications.
class BootedNotificationsTest : public booted_test::BootedGameTest {
protected:
    // Takes the place of the base fixture's setup, so the back end is installed before the game
    // boots.
    void SetUp() override { BootAuthorized(); }

    void BootAuthorized() {
        app().MakeCurrent();
        auto backEnd = std::make_unique<RecordingNotificationBackEnd>();
        backEnd->answer = NotificationPermission::Authorized;
        // The raw pointer is taken before ownership moves away. It is valid only as long as that
        // back end lives, and each boot replaces it.
        backEnd_ = backEnd.get();
        LocalNotifications::Get().SetBackEnd(std::move(backEnd));
        Boot();
    }
    void RestartAuthorized() {
        // The old app is destroyed before the new one is built over the same data path, so what
        // was saved is all that carries over. The log settings belong to the app and have to be
        // set again.
        app_.reset();
        app_ = std::make_unique<engine::App>(testing_support::TestAppOptions(data_.path()));
        app_->log().SetStderr(false);
        app_->log().StartCapture();
        BootAuthorized();
    }

    RecordingNotificationBackEnd* backEnd_ = nullptr;
};

TEST_F(BootedNotificationsTest, ASaveSchedulesTheReturnRemindersAndTheNextStartOffersTheirBooster) {
    EXPECT_EQ(backEnd_->permissionRequests, 1);
    EXPECT_EQ(Torvane::NotificationManager::notificationPermissionStatus(),
              NotificationPermission::Authorized);
    Torvane::z_SaveStore::SaveDataAll();
    std::map<std::string, std::pair<int64_t, std::string>> scheduled;
    for (const LocalNotification& notification : LocalNotifications::Get().GetScheduled())
        scheduled[notification.id] = {notification.fireAfterSeconds,
                                      notification.userInfo.at("giveExpBoostMult")};
    // The delays are whole days in seconds: 3 x 86400 = 259200, 7 x 86400 = 604800 and 14 x 86400
    // = 1209600. Comparing whole maps also rules out any reminder with another id.
    EXPECT_EQ(scheduled,
              (std::map<std::string, std::pair<int64_t, std::string>>{{"ReturnGame_3", {259200, "2"}},
                                                                      {"ReturnGame_7", {604800, "2"}},
                                                                      {"ReturnGame_14", {1209600, "5"}}}));
    const LocalNotification first = LocalNotifications::Get().GetScheduled().front();
    EXPECT_EQ(first.title, "Your raft is waiting") << "the texts are localized";
    EXPECT_TRUE(first.largeIcon.ends_with("large_icon.png"));

    RestartAuthorized();
    // The restart installed a new back end whose counter began at zero, so this counts requests of
    // the second start only.
    EXPECT_EQ(backEnd_->permissionRequests, 0) << "the permission is asked once per device";
    EXPECT_TRUE(LocalNotifications::Get().GetScheduled().empty()) << "a start clears what it found";
    ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().GiftExpBoosterWindow); }))
        << "the reminders lasted across the restart and the last one's booster is offered";
    // The multiplier of ReturnGame_14, the last of the three; the other two carry 2.
    EXPECT_EQ(Ui().GiftExpBoosterWindow->multiplier, 5);
}

}  // namespace
