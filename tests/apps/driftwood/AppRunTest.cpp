/*
 * Checks the game's command line through tables of accepted and refused arguments, then runs the
 * headless game itself on temporary data folders. The run tests fill an Options value directly,
 * call RunGame, and judge the result by exit code, standard error or the log file. Two tests fork:
 * one needs a second process that holds the data folder, the other needs a process that can give
 * up its privileges. Exit code 0 is a finished run, 1 a data folder already in use, and 2 a bad
 * room token file.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "Options.hpp"
#include "Runner.hpp"
#include "engine/storage/DataFolderClaim.hpp"
#include "tests/support/TestApp.hpp"

namespace {

// One command line and a fragment of the message it must give; only a fragment is compared, so the
// rest of the wording may change.
struct OptionCase {
    std::vector<std::string> arguments;
    std::string errorContains;  // empty: accepted
};

// GoogleTest finds this by argument type and uses it to show the arguments of a failing row
// instead of raw bytes.
void PrintTo(const OptionCase& c, std::ostream* os) {
    for (const auto& a : c.arguments) *os << a << ' ';
}

class OptionParsing : public testing::TestWithParam<OptionCase> {};

TEST_P(OptionParsing, AcceptsValidAndExplainsInvalidCommandLines) {
    const auto parsed = driftwood::ParseOptions(GetParam().arguments);
    // An empty fragment has to be handled apart, because find would report it as present in
    // whatever message came back.
    if (GetParam().errorContains.empty()) {
        EXPECT_EQ(parsed.error, "");
    } else {
        EXPECT_NE(parsed.error.find(GetParam().errorContains), std::string::npos) << parsed.error;
    }
}

// The long runs probe the int frame counter. At the default 30 frames a second, 60000000 seconds
// give 1.8 billion frames, which fits below 2147483647, while 80000000 give 2.4 billion and are
// refused. The last two such rows give --seconds and --dt in both orders, so the check must not
// depend on which comes first.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionParsing,
    testing::Values(
        OptionCase{{"--headless", "--frames", "60"}, ""},
        OptionCase{{"--seconds", "2.5", "--dt", "0.02", "--seed", "7"}, ""},
        OptionCase{{"--data", "/tmp/x"}, ""}, OptionCase{{"--frames"}, "missing value"},
        OptionCase{{"--frames", "-3"}, "--frames"}, OptionCase{{"--frames", "12abc"}, "--frames"},
        OptionCase{{"--dt", "0"}, "--dt"}, OptionCase{{"--seed", "-1"}, "--seed"},
        OptionCase{{"--window"}, "unknown option"}, OptionCase{{"--version"}, ""},
        OptionCase{{"--data", ""}, "--data needs a folder"}, OptionCase{{"--seconds", "60000000"}, ""},
        OptionCase{{"--seconds", "80000000"}, "more frames than a run can count"},
        OptionCase{{"--seconds", "1e9", "--dt", "0.001"}, "more frames than a run can count"},
        OptionCase{{"--dt", "0.001", "--seconds", "3e6"}, "more frames than a run can count"},
        OptionCase{{"--frames", "99999999999"}, "--frames"}, OptionCase{{"--unthrottled"}, ""},
        OptionCase{{"--hub", "https://hub.example.com"}, ""}, OptionCase{{"--hub"}, "missing value"},
        OptionCase{{"--headless", "--unthrottled"}, "--unthrottled needs the window"},
        OptionCase{{"--ads", "skip"}, ""}, OptionCase{{"--ads", "later"}, "--ads needs reward"},
        OptionCase{{"--room-token", "/tmp/room.token"}, ""}, OptionCase{{"--room-token"}, "missing value"}));

// The frame count expected from a command line; nullopt stands for a run without a limit.
struct FrameLimitCase {
    std::vector<std::string> arguments;
    std::optional<int> frames;
};

void PrintTo(const FrameLimitCase& c, std::ostream* os) {
    for (const auto& a : c.arguments) *os << a << ' ';
}

class FrameLimitTest : public testing::TestWithParam<FrameLimitCase> {};

// Every row must parse without error first, since a limit computed from refused options would mean
// nothing.
TEST_P(FrameLimitTest, FramesOrSecondsAtTheFrameTime) {
    const auto parsed = driftwood::ParseOptions(GetParam().arguments);
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(driftwood::FrameLimit(parsed.options), GetParam().frames);
}

// An explicit --frames wins over --seconds. Otherwise the seconds are divided by the frame time:
// 2.5 / 0.02 gives 125. At the default rate 0.01 seconds is only 0.3 of a frame, yet still gives
// 1, and 1000000000 / 0.5 gives 2000000000, which still fits an int.
INSTANTIATE_TEST_SUITE_P(
    Table, FrameLimitTest,
    testing::Values(FrameLimitCase{{}, std::nullopt}, FrameLimitCase{{"--frames", "7"}, 7},
                    FrameLimitCase{{"--frames", "7", "--seconds", "100"}, 7},
                    FrameLimitCase{{"--seconds", "1"}, 30},
                    FrameLimitCase{{"--seconds", "2.5", "--dt", "0.02"}, 125},
                    FrameLimitCase{{"--seconds", "0.01"}, 1},
                    FrameLimitCase{{"--seconds", "1000000000", "--dt", "0.5"}, 2000000000}));

// Runs the game to its end in this process and returns its log. A missing log file yields an empty
// string, so the callers' searches then fail.
std::string RunAndReadLog(const testing_support::TempFolder& data, int frames) {
    driftwood::Options options;
    options.dataFolder = data.path().string();
    options.headless = true;
    options.frames = frames;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_EQ(driftwood::RunGame(options), 0);
    std::ifstream file(data.path() / "Logs" / "driftwood.log");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(AppRunTest, HeadlessRunBootsIntoTheMainMenuAndSavesTheSettingsAtQuit) {
    testing_support::TempFolder data;
    const std::string log = RunAndReadLog(data, 300);
    // The boot steps, then the scene flow, in this order.
    const std::vector<std::string> order{"Step debug time | Services |",
                                         "Step debug time | Init file system |",
                                         "Step debug time | Settings |",
                                         "Step debug time | Localization |",
                                         "Step debug time | Daily Bonus |",
                                         "Step debug time | Customization |",
                                         "Step debug time | Remote Config |",
                                         "Step debug time | Managers |",
                                         "Step debug time | Ads |",
                                         "Step debug time | Notifications |",
                                         "Preload",
                                         "End debug time | LoadGame |",
                                         "Preload End",
                                         "Game state: MainMenu",
                                         "Scene changed: Survival_Mobile",
                                         "Quitting",
                                         "Exited after 300 frames"};
    // Each search starts behind the previous match, which is what enforces the order; other log
    // lines may stand in between. It also keeps "Preload" and "Preload End" apart: if only the
    // second were logged, it would be used up by the first search and then be missing.
    size_t at = 0;
    for (const std::string& line : order) {
        const size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << log;
        at = found + line.size();
    }
    // Looked up after RunGame has returned, so a save made during the quit counts.
    EXPECT_TRUE(
        std::filesystem::exists(data.path() / "Game" / "Xxdafw6840" / "Synced" / "SettingsGame.json"));
}

// With a single frame only the quit and exit lines are asked for; nothing is required of the menu
// or the scene change.
TEST(AppRunTest, AShortRunStillQuitsCleanly) {
    testing_support::TempFolder data;
    const std::string log = RunAndReadLog(data, 1);
    EXPECT_NE(log.find("Quitting"), std::string::npos) << "quit moments ran";
    EXPECT_NE(log.find("Exited after 1 frames"), std::string::npos);
}

TEST(AppRunTest, ASecondGameOnTheSameDataFolderIsRefused) {
    testing_support::TempFolder data;
    // Two pipes order the processes: held carries the child's answer to the test, and release is
    // never written to. Closing its write end wakes the child with end of file. The child must
    // first close its own copy of that end, or its read would never finish.
    int held[2];
    int release[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        // The other game: holds the folder until the test closes its end of the pipe.
        ::close(release[1]);
        // The claim stays alive in this scope while the child blocks in the read below, so the
        // folder is held throughout the parent's run.
        const auto claim = engine::DataFolderClaim::Take(data.path());
        char signal = claim ? 'y' : 'n';
        [[maybe_unused]] const ssize_t told = ::write(held[1], &signal, 1);
        [[maybe_unused]] const ssize_t waited = ::read(release[0], &signal, 1);
        ::_exit(0);
    }
    char answer = 0;
    // Blocks until the child has tried its claim; without this wait RunGame could take the folder
    // first.
    ASSERT_EQ(::read(held[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');

    driftwood::Options options;
    options.dataFolder = data.path().string();
    options.headless = true;
    options.frames = 1;
    // Captured only around the run, because the refusal is reported on standard error.
    testing::internal::CaptureStderr();
    const int exitCode = driftwood::RunGame(options);
    const std::string message = testing::internal::GetCapturedStderr();
    ::close(release[1]);
    ::waitpid(other, nullptr, 0);
    // The write end of release is left out because it was closed above to let the child go.
    for (const int descriptor : {held[0], held[1], release[0]}) ::close(descriptor);

    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(message.find("another running game holds it"), std::string::npos) << message;
    // The refusal has to come before the game creates anything in a folder that belongs to another
    // run.
    EXPECT_FALSE(std::filesystem::exists(data.path() / "Game")) << "the refused game touched nothing";
}

TEST(AppRunTest, AMalformedRoomTokenFileStopsTheStartWithoutQuotingIt) {
    testing_support::TempFolder data;
    const std::filesystem::path token = data.path() / "room.token";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the game reads it. It has no dot, so it cannot match the two-part form.
    std::ofstream(token) << "not-a-token-2000\n";
    driftwood::Options options;
    // The game gets a subfolder, apart from the token file beside it.
    options.dataFolder = (data.path() / "data").string();
    options.headless = true;
    options.frames = 1;
    options.roomTokenFile = token.string();
    testing::internal::CaptureStderr();
    const int exitCode = driftwood::RunGame(options);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, 2);
    EXPECT_NE(message.find("holds no token of the form EXPIRY.SIGNATURE"), std::string::npos) << message;
    // Searching for the start of the text alone also catches a message that quotes only part of
    // the file.
    EXPECT_EQ(message.find("not-a-token"), std::string::npos) << message;
}

TEST(AppRunTest, AGameOnADataFolderItCannotWriteStartsAndSaysNothingWillBeSaved) {
    testing_support::TempFolder data;
    testing_support::TempFolder out;
    // The messages go to a second folder, since the data folder is about to become read-only.
    const std::filesystem::path messages = out.path() / "stderr.txt";
    // Opened before the fork, so the child inherits a working descriptor and needs no rights to
    // the file after it changes user.
    const int file = ::open(messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(file, 0);
    ::chmod(data.path().c_str(), 0555);
    // A separate process is needed because dropping from root cannot be undone, and the remaining
    // tests share this one.
    const pid_t game = ::fork();
    if (game == 0) {
        // A root test process drops to the unprivileged "nobody", for whom the folder is read-only.
        ::dup2(file, STDERR_FILENO);
        // Root ignores the folder's permission bits, so it has to become another user. The group
        // goes first, since setgid would be refused once the user has changed. Code 9 tells a
        // failed switch from the game's own exit codes.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(9);
        driftwood::Options options;
        options.dataFolder = data.path().string();
        options.headless = true;
        options.frames = 30;
        ::_exit(driftwood::RunGame(options));
    }
    int status = 0;
    ::waitpid(game, &status, 0);
    ::close(file);
    ::chmod(data.path().c_str(), 0755);
    std::ifstream read(messages);
    std::stringstream text;
    text << read.rdbuf();
    // The exit status is meaningful only for a normal exit, not for a child ended by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << text.str();
    EXPECT_NE(text.str().find("cannot be written: the game runs, but nothing will be saved"),
              std::string::npos)
        << text.str();
    EXPECT_NE(text.str().find("Exited after 30 frames"), std::string::npos);
}

}  // namespace
