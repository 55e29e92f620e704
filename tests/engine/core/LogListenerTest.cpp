/*
 * Checks what subscribers to the app's log are told. The fixture subscribes one listener that
 * copies each line into a vector, and the tests log through the engine's free functions, which
 * reach the log of the app the fixture holds. The vector's size and order then show which lines
 * were delivered.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"

namespace {

struct Heard {
    std::string message;
    std::string stackTrace;
    engine::LogType type;
};

class LogListenerTest : public ::testing::Test {
protected:
    LogListenerTest() {
        // Keeps the deliberate errors out of the test output.
        app.log().SetStderr(false);
        subscription = app.log().listeners().Subscribe(
            [this](const std::string& message, const std::string& stackTrace, engine::LogType type) {
                heard.push_back({message, stackTrace, type});
            });
    }

    engine::App app;
    std::vector<Heard> heard;
    // Kept so a test can remove the fixture's own listener.
    engine::LogListeners::Id subscription = 0;
};

TEST_F(LogListenerTest, EveryLineReachesTheListenersWithItsKind) {
    engine::LogInfo("info line");
    engine::LogWarning("warning line");
    engine::LogError("error line");
    engine::LogException(std::runtime_error("thrown"));

    ASSERT_EQ(heard.size(), 4u);
    const std::vector<engine::LogType> kinds{engine::LogType::Log, engine::LogType::Warning,
                                             engine::LogType::Error, engine::LogType::Exception};
    // Lines arrive in the order they were logged, one for each kind.
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(heard[i].type, kinds[i]) << i;
    EXPECT_EQ(heard[0].message, "info line");
    EXPECT_TRUE(heard[0].stackTrace.empty());
    EXPECT_TRUE(heard[1].stackTrace.empty());
    EXPECT_FALSE(heard[2].stackTrace.empty()) << "an error carries where it was logged";
    EXPECT_EQ(heard[3].message, "thrown") << "the message without its trace";
    EXPECT_FALSE(heard[3].stackTrace.empty());
    EXPECT_STREQ(engine::LogTypeName(engine::LogType::Exception), "Exception");
}

TEST_F(LogListenerTest, AListenerThatLogsIsNotToldOfItsOwnLinesAndAnUnsubscribedOneHearsNothing) {
    // A second listener that logs while being told of a line. Its own line is written but reaches
    // no listener, not even the fixture's, so one entry is heard rather than two.
    app.log().listeners().Subscribe([](const std::string& message, const std::string&, engine::LogType) {
        if (message == "outer") engine::LogInfo("from the listener");
    });
    // Needed for the Contains check below, which looks in the captured lines.
    app.log().StartCapture();
    engine::LogInfo("outer");
    EXPECT_TRUE(app.log().Contains("from the listener")) << "its line is still written";
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].message, "outer");

    app.log().listeners().Unsubscribe(subscription);
    engine::LogInfo("later");
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
