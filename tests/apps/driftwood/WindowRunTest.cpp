/*
 * Calls RunGame in the test's own process and judges a run by its exit code and by what it leaves
 * behind: a screenshot, a log or text on stderr. Scoped environment variables pick SDL's video
 * driver before a run and are put back afterwards, so one test's choice does not reach the next.
 * Each run gets its own temporary folder, with the game's data in a subfolder. The last test opens
 * no window and checks the option parser alone.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include <SDL2/SDL.h>

#include "Options.hpp"
#include "Runner.hpp"
#include "engine/core/App.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/storage/Files.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

// Sets an environment variable (or removes it) for the scope's life.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before setenv below, because the pointer from getenv may dangle
        // once the variable changes.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // A variable that was unset is removed again rather than left as an empty string, which
        // getenv would report as present.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the scope; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

driftwood::Options WindowedOptions(const testing_support::TempFolder& data, int frames) {
    driftwood::Options options;
    options.dataFolder = (data.path() / "data").string();
    options.frames = frames;
    return options;
}

TEST(WindowRunTest, SixtyFramesOnTheSoftwareRendererWriteAScreenshotThatIsNotOneFlatColour) {
    const ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    testing_support::TempFolder data;
    driftwood::Options options = WindowedOptions(data, 60);
    const auto shot = data.path() / "shot.png";
    options.screenshot = shot.string();
    // The run has to end before the picture is read below.
    ASSERT_EQ(driftwood::RunGame(options), 0);

    const auto bytes = engine::files::ReadAllBytes(shot);
    ASSERT_TRUE(bytes.has_value());
    engine::App app;  // textures are engine objects
    // Starts at 1 by 1, so the size checks below pass only if loading replaced the size.
    engine::Texture2D picture(1, 1);
    ASSERT_TRUE(engine::LoadImage(picture, *bytes));
    EXPECT_GE(picture.width(), 320);
    EXPECT_GE(picture.height(), 200);
    // Packs each pixel as 0xRRGGBB without its alpha: (255, 128, 0) becomes 0xFF8000, and pixels
    // differing only in alpha count once.
    std::set<uint32_t> colours;
    for (const engine::Color32 p : picture.GetPixels32())
        colours.insert(static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b);
    EXPECT_GT(colours.size(), 8u);
}

TEST(WindowRunTest, TheCloseButtonEndsARunWithoutLimitCleanly) {
    const ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    testing_support::TempFolder data;
    driftwood::Options options = WindowedOptions(data, 0);
    // Clears the 0 passed above: an empty optional, not zero, stands for a run without a limit.
    options.frames.reset();
    // Closes the window once it has been up a little while, as a player would, again until the run ends.
    std::atomic<bool> finished = false;
    std::thread closer([&finished] {
        while (!finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            // Skips rounds in which video is not up yet, so a slow start only delays the close to
            // a later round.
            if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_PushEvent(&quit);
        }
    });
    const int code = driftwood::RunGame(options);
    // Must come before the join, which would otherwise wait forever; the thread then ends after at
    // most one more sleep and push.
    finished = true;
    closer.join();
    EXPECT_EQ(code, 0);
    const auto log = engine::files::ReadAllText(data.path() / "data" / "Logs" / "driftwood.log");
    ASSERT_TRUE(log.has_value());
    EXPECT_NE(log->find("Quitting"), std::string::npos);
    EXPECT_NE(log->find("Exited after"), std::string::npos);
}

TEST(WindowRunTest, WithoutADisplayTheRunSaysSoAndExitsWithTwo) {
    // Naming one driver keeps SDL from falling back to another that works without a display.
    const ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    const ScopedEnv display("DISPLAY", std::nullopt);
    const ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    testing_support::TempFolder data;
    // Capturing has to start before the run, or its message would go to the real stderr.
    testing::internal::CaptureStderr();
    const int code = driftwood::RunGame(WindowedOptions(data, 5));
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_NE(printed.find("driftwood: no display"), std::string::npos) << printed;
    EXPECT_NE(printed.find("--headless"), std::string::npos);
}

TEST(WindowRunTest, ScreenshotOptionNeedsAFileAndTheWindow) {
    // An empty error marks arguments that must parse; otherwise the text need only occur somewhere
    // in the message.
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {{{"--frames", "60", "--screenshot", "shot.png"}, ""},
                 {{"--screenshot"}, "missing value"},
                 {{"--headless", "--screenshot", "shot.png"}, "--screenshot needs the window"}};
    for (const auto& c : cases) {
        const auto parsed = driftwood::ParseOptions(c.arguments);
        if (c.error.empty()) {
            EXPECT_EQ(parsed.error, "");
            EXPECT_EQ(parsed.options.screenshot, std::optional<std::string>("shot.png"));
        } else {
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
        }
    }
}

}  // namespace
