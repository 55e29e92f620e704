/*
 * Runs an app with a fixed 0.25-second frame and one z_FrameTimingDebug, then checks the block of
 * lines logged for the last frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "game/utils/time/z_FrameTimingDebug.hpp"
#include "tests/support/TestApp.hpp"

namespace {

class FrameTimingDebugTest : public testing_support::AppTest {
protected:
    FrameTimingDebugTest() {
        app().SetFrameDeltaTime(0.25f);
        engine::SceneObject::Create("Timings").AddComponent<z_FrameTimingDebug>();
    }
    // The lines of the last frame, from its "num:" line on.
    std::vector<std::string> LastFrameLines() const {
        const auto& entries = app_->log().captured();
        std::vector<std::string> lines;
        // Walks the log backwards and inserts at the front, so the block keeps its logged order.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            lines.insert(lines.begin(), entry->message);
            if (entry->message.starts_with("num:")) break;
        }
        return lines;
    }
};

TEST_F(FrameTimingDebugTest, LogsTheCountAndTheGpuAndCpuTimeOfEachFrameRead) {
    app().Step();
    // The 0.25-second frame reads as 250. The C is a Cyrillic letter and the colon is full-width,
    // so ASCII look-alikes would not match.
    EXPECT_EQ(LastFrameLines(), (std::vector<std::string>{"num:1", "GPU[0]\uFF1A0", "\u0421PU[0]\uFF1A250"}));
}

TEST_F(FrameTimingDebugTest, ReadsAtMostTheFiveLatestFrames) {
    app().Step(7);
    const std::vector<std::string> lines = LastFrameLines();
    // One count line plus two lines for each of five frames.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines.front(), "num:5");
    EXPECT_EQ(lines.back(), "\u0421PU[4]\uFF1A250");
}

}  // namespace
