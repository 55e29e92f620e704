/*
 * Tests the text of time stamps and the handling of log files on disk. The stamp tests run in a
 * shifted time zone, so local time cannot pass for UTC. The file tests write through short-lived
 * logs in a temporary folder and then read the files back as text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/Log.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using namespace std::chrono;

// A file that cannot be opened reads as an empty string.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the test in a time zone far from UTC, so a stamp taken in local time shows.
class FarTimeZone : public testing::Test {
protected:
    void SetUp() override {
        // Copied into a string because setenv may invalidate the pointer. An empty optional
        // records that TZ was not set, so TearDown can unset it again.
        if (const char* zone = std::getenv("TZ")) saved_ = zone;
        // POSIX counts offsets west of UTC as positive, so this zone is five and a half hours
        // ahead: the epoch would read 05:30 in local time.
        setenv("TZ", "XYZ-5:30", 1);
        // Makes the C library read the changed variable.
        tzset();
    }
    void TearDown() override {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

struct StampCase {
    int64_t unixMilliseconds;
    const char* text;
};

void PrintTo(const StampCase& c, std::ostream* os) {
    *os << c.text;
}

class UtcTimeStampTest : public FarTimeZone, public testing::WithParamInterface<StampCase> {};

TEST_P(UtcTimeStampTest, WritesTheUtcTimeToTheMillisecond) {
    const system_clock::time_point time{milliseconds(GetParam().unixMilliseconds)};
    EXPECT_EQ(engine::UtcTimeStamp(time), GetParam().text);
}

// The table takes the epoch, the last millisecond of a year, a leap day with padded milliseconds,
// and a time before the epoch. For -1, rounding toward zero would give second 0 with -1
// milliseconds; it has to round down to 23:59:59 and 999.
INSTANTIATE_TEST_SUITE_P(Table, UtcTimeStampTest,
                         testing::Values(StampCase{0, "1970-01-01T00:00:00.000Z"},
                                         StampCase{1767225599999, "2025-12-31T23:59:59.999Z"},
                                         StampCase{1709210096007, "2024-02-29T12:34:56.007Z"},
                                         StampCase{-1, "1969-12-31T23:59:59.999Z"}));

class LogFileTest : public testing_support::TempFolderTest {
protected:
    std::filesystem::path LogPath() const { return Under("Logs/driftwood.log"); }

    // One run of the app: a fresh log file with one line.
    void Run(const std::string& line) {
        engine::Log log;
        log.SetStderr(false);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(log.OpenFile(LogPath()));
        log.Info(line);
    }
};

TEST_F(LogFileTest, FileLinesLeadWithTheTimeAndTheLevel) {
    {
        // Lives only inside this block, so the log is closed before the file is read.
        engine::Log log;
        log.SetStderr(false);
        ASSERT_TRUE(log.OpenFile(LogPath()));
        log.Info("ready");
        log.Warning("low water");
        // One message with two lines: each gets its own stamp and level, and the closing line
        // break adds no empty line.
        log.Error("broken\n  at somewhere\n");
    }
    const std::string stamp = R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z )";
    const std::regex expected(stamp + R"(\[I\] ready\n)" + stamp + R"(\[W\] low water\n)" + stamp +
                              R"(\[E\] broken\n)" + stamp + R"(\[E\]   at somewhere\n)");
    const std::string text = ReadText(LogPath());
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
}

TEST_F(LogFileTest, EachStartKeepsTheLastFiveRuns) {
    // Each run moves the older files up by one number. After seven runs, files 1 to 4 hold runs 6
    // to 3, and runs 1 and 2 have dropped out.
    for (int run = 1; run <= 7; ++run) Run("run " + std::to_string(run));
    const std::vector<std::pair<std::string, std::string>> files{{"driftwood.log", "run 7"},
                                                                 {"driftwood.1.log", "run 6"},
                                                                 {"driftwood.2.log", "run 5"},
                                                                 {"driftwood.3.log", "run 4"},
                                                                 {"driftwood.4.log", "run 3"}};
    for (const auto& [name, run] : files) {
        const std::string text = ReadText(Under("Logs/" + name));
        EXPECT_NE(text.find(run), std::string::npos) << name << ": " << text;
        // The first line break is also the last character, so the file holds exactly one line.
        EXPECT_EQ(text.find('\n'), text.size() - 1) << name << " holds one run: " << text;
    }
    EXPECT_FALSE(std::filesystem::exists(Under("Logs/driftwood.5.log")));
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedIsAWarning) {
    // The temporary stream closes at once and leaves a plain file named Logs, so no log can be
    // opened beneath that path.
    std::ofstream(Under("Logs")) << "a file where the folder should be";
    engine::Log log;
    log.SetStderr(false);
    log.StartCapture();
    EXPECT_FALSE(log.OpenFile(LogPath()));
    EXPECT_TRUE(log.Contains("Cannot open the log file", engine::LogLevel::Warning));
}

}  // namespace
