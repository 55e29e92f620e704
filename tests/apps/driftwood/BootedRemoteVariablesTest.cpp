/*
 * Checks that variables served by a backend process reach the game's remote config and from there
 * the weather clock, and that a failed fetch leaves the earlier values in place. The fixture
 * starts its backend with a variables file holding 0.5. The test boots against it, then points the
 * game at a second backend that refuses its token and fetches again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BackendProcess.hpp"
#include "BootedOnline.hpp"
#include "engine/tasks/Task.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/modules/pelorin/frame/z_PelorinBackend.hpp"
#include "game/world/WeatherManager.hpp"

namespace {

std::filesystem::path VariablesFile(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path goes into a backend's arguments.
    std::ofstream(folder / "variables.json") << R"({"HoursSeconds_Day": "0.5"})";
    return folder / "variables.json";
}

// The reference backend answers the variables of a file of the test's folder.
class BootedRemoteVariablesTest : public booted_online::BootedOnlineTest {
protected:
    BootedRemoteVariablesTest()
        : BootedOnlineTest([](const std::filesystem::path& folder) {
              return std::vector<std::string>{"--variables", VariablesFile(folder / "variables").string()};
          }) {}
};

TEST_F(BootedRemoteVariablesTest, TheBackendsVariablesReachTheWeatherClockAndARefusedTokenKeepsThem) {
    Boot(data_.path() / "device");
    EXPECT_EQ(RemoteConfig::GetString("HoursSeconds_Day", ""), "0.5");
    ASSERT_NE(WeatherManager::Instance(), nullptr);
    EXPECT_FLOAT_EQ(WeatherManager::Instance()->hoursInSecondsDay, 0.5f);

    app_test::BackendProcess otherProject(data_.path() / "other",
                                          {"--project-token", std::string(32, 'q'), "--variables",
                                           VariablesFile(data_.path() / "other-variables").string()});
    ASSERT_FALSE(otherProject.url().empty());
    // A different value from the 0.5 already held; with equal values, keeping and replacing would
    // look alike.
    std::ofstream(data_.path() / "other-variables" / "variables.json") << R"({"HoursSeconds_Day": "9"})";
    Pelorin::SetBackendUrl(otherProject.url());
    const engine::Task<> fetch = RemoteConfig::Instance()->Fetch();
    // A faulted task counts as completed too, so the wait ends on the refusal and the next check
    // tells the two apart.
    EXPECT_TRUE(StepUntil([&] { return fetch.IsCompleted(); }));
    EXPECT_TRUE(fetch.IsFaulted()) << "403 fails the fetch";
    EXPECT_NE(otherProject.Output().find("GET /config/api/variables 403"), std::string::npos)
        << otherProject.Output();
    EXPECT_EQ(RemoteConfig::variables(), (RemoteVariableSet{{"HoursSeconds_Day", "0.5"}}));
}

}  // namespace
