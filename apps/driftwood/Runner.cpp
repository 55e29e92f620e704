#include "Runner.hpp"

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <iostream>
#include <thread>

#include "WindowedRun.hpp"
#include "content/Content.hpp"
#include "engine/core/App.hpp"
#include "engine/storage/DataFolder.hpp"
#include "game/GameInfo.hpp"

namespace driftwood {
namespace {

// Set from the signal handler; the only state a handler may touch.
volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int) {
    stopRequested = 1;
}

int FrameLimit(const Options& options) {
    if (options.frames) return *options.frames;
    if (options.seconds)
        return static_cast<int>(std::ceil(*options.seconds / options.frameDeltaTime - 1e-4f));
    return -1;
}

}  // namespace

int RunGame(const Options& options) {
    std::string dataError;
    const auto dataFolder = engine::ResolveDataFolder(options.dataFolder, &dataError);
    if (!dataFolder) {
        std::cerr << "driftwood: " << dataError << '\n';
        return 1;
    }

    engine::AppOptions appOptions;
    appOptions.frameDeltaTime = options.frameDeltaTime;
    appOptions.seed = options.seed;
    appOptions.dataFolder = dataFolder->string();
    appOptions.logToFile = true;
    engine::App app(appOptions);
    app.application().version = std::string(game::GameInfo::kVersion);
    app.application().productName = std::string(game::GameInfo::kProductName);
    app.application().identifier = std::string(game::GameInfo::kBundleId);
    content::RegisterAll(app);

    std::unique_ptr<WindowedRun> window;
    if (!options.headless) {
        std::string error;
        window = WindowedRun::Open(app, options.screenshot.has_value(), error);
        if (!window) {
            std::cerr << "driftwood: " << error << " (run with --headless to play without a window)\n";
            return 2;
        }
    }
    if (!app.scenes().LoadScene(content::kBootScene)) return 1;

    stopRequested = 0;
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    const int limit = FrameLimit(options);
    const auto frameTime = std::chrono::duration<double>(options.frameDeltaTime);
    auto nextFrame = std::chrono::steady_clock::now();
    for (int frame = 0; !app.hasQuit() && (limit < 0 || frame < limit) && !stopRequested; ++frame) {
        if (window && !window->BeginFrame(limit < 0)) break;
        app.Step();
        if (window) {
            window->EndFrame(limit < 0);
        } else if (limit < 0) {
            // Without a limit the game keeps real time instead of spinning.
            nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameTime);
            std::this_thread::sleep_until(nextFrame);
        }
    }
    app.Quit();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    engine::LogInfo("Exited after " + std::to_string(app.time().frameCount()) + " frames");
    if (window && options.screenshot) {
        std::string error;
        if (!window->WriteLastFrame(*options.screenshot, error)) {
            engine::LogError("Screenshot '" + *options.screenshot + "' not written: " + error);
            return 1;
        }
        engine::LogInfo("Screenshot written to " + *options.screenshot);
    }
    return 0;
}

}  // namespace driftwood
