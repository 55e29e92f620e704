/*
 * Checks that remote variables, game services and notification permission finish their Init at
 * once when no platform or backend serves them, with getters falling back to defaults and sign-in
 * and permission reading as refused. Init is called statically and the app is not stepped, so each
 * returned task must already be complete.
 */
#include <gtest/gtest.h>

#include "game/modules/GameServicesManager.hpp"
#include "game/modules/NotificationManager.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "tests/support/TestApp.hpp"

namespace {

// Services that no platform offers here answer at once with one calm line, never an exception.
class StandInsTest : public testing_support::AppTest {
protected:
    // Counts the whole captured log, so it must run before anything else in the test logs a line.
    // The size is asserted before index 0 is read.
    void ExpectOneCalmLine(const engine::Task<>& task, const std::string& line) {
        ASSERT_TRUE(task.IsCompleted()) << "answered at once";
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        ASSERT_EQ(log().captured().size(), 1u);
        EXPECT_EQ(log().captured()[0].level, engine::LogLevel::Info);
        EXPECT_EQ(log().captured()[0].message, line);
    }
};

TEST_F(StandInsTest, RemoteVariablesWithoutABackendAreNotAvailableAndReadTheirDefaults) {
    const engine::Task<> init = RemoteConfig::Init();
    ExpectOneCalmLine(init, "Remote variables: not available, no backend is configured");
    EXPECT_EQ(RemoteConfig::GetString("HoursSeconds_Day", "0.25"), "0.25");
    EXPECT_TRUE(RemoteConfig::GetBool("missing", true));
}

TEST_F(StandInsTest, StoredRemoteVariablesAreKeptWithoutAFetch) {
    RemoteConfig::SetVariables({{"flag", "1"}, {"other", "true"}, {"name", "value"}});
    // With a set already stored, Init logs nothing at all, not even the line about a missing
    // backend.
    const engine::Task<> init = RemoteConfig::Init();
    EXPECT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_TRUE(log().captured().empty());
    EXPECT_TRUE(RemoteConfig::GetBool("flag", false));
    EXPECT_FALSE(RemoteConfig::GetBool("other", true)) << "only \"1\" is true";
    EXPECT_EQ(RemoteConfig::GetString("name", "default"), "value");
}

TEST_F(StandInsTest, GameServicesSignInFailsCalmly) {
    const engine::Task<> init = GameServicesManager::Init();
    ExpectOneCalmLine(init, "Game services sign-in failed: no platform game services");
    EXPECT_FALSE(GameServicesManager::isAuthenticated());
}

TEST_F(StandInsTest, NotificationPermissionIsDeniedCalmly) {
    const engine::Task<> init = NotificationManager::Init();
    ExpectOneCalmLine(init, "Notification permission: denied");
    EXPECT_FALSE(NotificationManager::permitted());
}

}  // namespace
