#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "WindowedRun.hpp"
#include "content/Content.hpp"
#include "engine/window/audio/AudioDevice.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/settings/SettingsWindow.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/weapons/Hook.hpp"
#include "tests/apps/driftwood/ChildProcess.hpp"
#include "tests/support/TestApp.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr uint64_t kHundredMs = 4800;  // frames at 48 kHz

std::optional<fs::path> FindXvfb() {
    for (const char* folder : {"/usr/bin", "/usr/local/bin"}) {
        const fs::path candidate = fs::path(folder) / "Xvfb";
        if (fs::exists(candidate)) return candidate;
    }
    return std::nullopt;
}

// ":N" from the line of digits the X server writes once it listens.
std::optional<std::string> DisplayIn(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() &&
            std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return ":" + line;
    return std::nullopt;
}

// The mean square of the stereo frames [from, to) of the written output.
double MeanSquare(const std::vector<float>& stereo, uint64_t from, uint64_t to) {
    to = std::min<uint64_t>(to, stereo.size() / 2);
    if (to <= from) return 0.0;
    double sum = 0.0;
    for (uint64_t i = 2 * from; i < 2 * to; ++i) sum += static_cast<double>(stereo[i]) * stereo[i];
    return sum / static_cast<double>(2 * (to - from));
}

// The real windowed game on a virtual X display, its sound written to a file by SDL's disk output.
class WindowSoundTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        const auto xvfb = FindXvfb();
        if (!xvfb)
            GTEST_SKIP()
                << "Xvfb is not installed (scripts/setup installs it); the windowed sound run is skipped";
        server_ = std::make_unique<app_test::ChildProcess>(app_test::ChildProcess::Setup{
            // The server picks a free display and writes its number on its output.
            .arguments = {xvfb->string(), "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten",
                          "tcp"},
            .workingFolder = data_.path(),
            .outputFile = data_.path() / "xvfb.log",
            .environment = {}});
        std::optional<std::string> display;
        for (int i = 0; i < 100 && !display; ++i) {
            std::this_thread::sleep_for(50ms);
            display = DisplayIn(server_->Output());
        }
        ASSERT_TRUE(display.has_value()) << "Xvfb did not start: " << server_->Output();
        setenv("DISPLAY", display->c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        content::RegisterAll(app());
        std::string error;
        window_ = driftwood::WindowedRun::Open(app(), false, false, error);
        ASSERT_NE(window_, nullptr) << error;
        ASSERT_NE(window_->audio(), nullptr) << "the disk output opens";
    }

    void TearDown() override {
        window_.reset();
        app_.reset();
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_VIDEODRIVER", "DISPLAY"})
            unsetenv(name);
        server_.reset();
    }

    // One frame as the windowed game runs it: in real time, or at once at the app's frame time.
    // Gives the output's length when the frame's sounds were handed to the mixer.
    uint64_t Frame(bool realTime = true) {
        EXPECT_TRUE(window_->BeginFrame(realTime));
        app().Step();
        const uint64_t handed = Written();
        window_->EndFrame(realTime);
        return handed;
    }
    void PlayFor(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) Frame();
    }
    // Menus and the intro pass quickly, at a tenth of a second a frame.
    bool FastUntil(const std::function<bool()>& reached, int frames) {
        for (int i = 0; i < frames && !reached(); ++i) Frame(false);
        return reached();
    }
    uint64_t Written() const { return window_->audio()->mixer().framesRendered(); }

    // The whole output once the device is closed: interleaved float stereo.
    std::vector<float> CloseAndRead() {
        EXPECT_EQ(window_->audio()->sampleRate(), 48000);
        window_.reset();
        std::ifstream file(output_, std::ios::binary);
        std::vector<float> stereo(fs::file_size(output_) / sizeof(float));
        file.read(reinterpret_cast<char*>(stereo.data()),
                  static_cast<std::streamsize>(stereo.size() * sizeof(float)));
        return stereo;
    }

    std::unique_ptr<app_test::ChildProcess> server_;
    std::unique_ptr<driftwood::WindowedRun> window_;
    fs::path output_ = data_.path() / "sound.raw";
};

TEST_F(WindowSoundTest, TheSeaIsHeardFromTheStartTheHookThrowPeaksAtOnceAndVolumeZeroIsSilent) {
    ASSERT_TRUE(app().scenes().LoadScene(content::kBootScene));
    app().SetFrameDeltaTime(0.1f);
    ASSERT_TRUE(FastUntil(
        [] { return BaseUIManager::Instance() && IsOpen(BaseUIManager::Instance()->MainMenuWindow); }, 1000));
    // In a window the cutscene's quick-time events wait for the player; the remote switch skips them.
    RemoteConfig::SetVariables({{"skipCutscene", "1"}});
    BaseUIManager::Instance()->MainMenuWindow->Button_PlayGame();
    using Torvane::GameManager;
    ASSERT_TRUE(FastUntil(
        [] {
            return GameManager::Instance() &&
                   GameManager::Instance()->gameState() == Torvane::GameState::InGame;
        },
        2000))
        << "the game did not start";
    const uint64_t playStart = Written();
    PlayFor(1500ms);

    Player* player = Player::Instance();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->hook) << "the player has a hook";
    const uint64_t beforeThrow = Written();
    player->hook->ChangeState(HookState::PreThrow);  // the throw's wind-up, with its swing sound
    const uint64_t thrown = Frame();
    PlayFor(1000ms);

    BaseUIManager::Instance()->SettingsWindow->UpdateVolume(0.0f);
    PlayFor(200ms);
    const uint64_t muted = Written();
    PlayFor(1000ms);
    const uint64_t mutedEnd = Written();

    const std::vector<float> stereo = CloseAndRead();
    ASSERT_GE(stereo.size() / 2, mutedEnd);
    const double sea = MeanSquare(stereo, playStart, playStart + 48000);
    EXPECT_GT(std::sqrt(sea), 0.005) << "the sea bed in the first second of play";
    for (uint64_t w = playStart; w + 4800 <= playStart + 48000; w += 4800)
        EXPECT_GT(std::sqrt(MeanSquare(stereo, w, w + 4800)), 0.002) << "no gap at frame " << w;

    // The first 10 ms that stand out of the bed before the throw.
    const double bed = MeanSquare(stereo, beforeThrow - 24000, beforeThrow);
    std::optional<uint64_t> onset;
    for (uint64_t w = beforeThrow; w < beforeThrow + 2 * kHundredMs && !onset; w += 480)
        if (MeanSquare(stereo, w, w + 480) > 4.0 * bed + 1e-4) onset = w;
    EXPECT_TRUE(onset.has_value()) << "the throw stands out of the bed (handed to the mixer after "
                                   << thrown - beforeThrow << " frames)";
    if (onset) {
        EXPECT_LE(*onset, beforeThrow + kHundredMs) << "the throw is heard within 100 ms of its event";
    }

    EXPECT_LT(std::sqrt(MeanSquare(stereo, muted, mutedEnd)), 1e-5) << "master volume 0 is silence";
}

}  // namespace
