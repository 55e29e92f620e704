/*
 * Turns parsed options into one complete run of the game. RunGame first settles all that can be
 * refused: data folder, content folder, backend, hub and room token. It then builds the app, hands
 * those values to the services and loads the boot scene. One loop steps frames until the game
 * quits, the limit is reached, the window closes or a signal raises the shared flag. Shutdown and
 * the optional screenshot follow the loop, and the return value becomes the process exit code.
 */
#include "Runner.hpp"

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <thread>

#include "ContentSearch.hpp"
#include "WindowedRun.hpp"
#include "content/Content.hpp"
#include "content/ContentFolder.hpp"
#include "engine/core/App.hpp"
#include "engine/core/DeepLinks.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/net/UdpTransport.hpp"
#include "engine/net/eventsocket/SocketAddress.hpp"
#include "engine/services/ads/TestAd.hpp"
#include "engine/storage/DataFolder.hpp"
#include "engine/storage/DataFolderClaim.hpp"
#include "engine/storage/DeviceIdentifier.hpp"
#include "game/GameInfo.hpp"
#include "game/modules/pelorin/frame/z_PelorinBackend.hpp"
#include "game/network/NetAuthentication.hpp"
#include "game/network/z_NetworkManager.hpp"

namespace driftwood {
namespace {

// Set from the signal handler; the only state a handler may touch.
volatile std::sig_atomic_t stopRequested = 0;

// Raising the flag is all that happens here; the frame loop reads it before its next frame, so the
// step under way finishes and shutdown runs as ordinary code.
extern "C" void RequestStop(int) {
    stopRequested = 1;
}

// The signals that ask the game to quit cleanly: Ctrl-C, a polite kill and a closed terminal.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Takes RequestStop before the frame loop and SIG_DFL after it, so both switches cover the same
// list of signals.
void HandleStopSignals(void (*handler)(int)) {
    for (const int signal : kStopSignals) std::signal(signal, handler);
}

// The room servers of --rooms, reached over UDP, for the current app.
void ConnectRoomServers(const Options& options) {
    // Without servers the room service keeps the connector and regions it already has.
    if (options.rooms.empty()) return;
    engine::RoomService& rooms = engine::RoomService::Get();
    rooms.SetConnector(std::make_shared<engine::UdpConnector>());
    for (const RoomServerAddress& server : options.rooms) {
        rooms.settings().regions.push_back({server.region, server.endpoint});
        engine::LogInfo("Room server of " + server.region + ": " + server.endpoint);
    }
}

}  // namespace

int RunGame(const Options& options) {
    std::string dataError;
    const auto dataFolder = engine::ResolveDataFolder(options.dataFolder, &dataError);
    if (!dataFolder) {
        std::cerr << "driftwood: " << dataError << '\n';
        return 1;
    }
    // Declared before the app, so the claim object outlives it: locals are destroyed in reverse
    // order.
    const auto dataClaim = engine::ClaimDataFolder(*dataFolder, &dataError);
    if (!dataClaim) {
        std::cerr << "driftwood: " << dataError << '\n';
        return 1;
    }
    const FoundContent content = FindContentFolder(ThisProcessContentSearch());
    if (!content.folder) {
        std::cerr << "driftwood: " << content.error << '\n';
        return 1;
    }

    // The command line wins over the file in the data folder, and the check below applies to
    // whichever address was chosen.
    const std::optional<std::string> backend =
        options.backend ? options.backend : Pelorin::ReadBackendUrlFile(*dataFolder);
    if (backend && !Pelorin::IsAcceptableBackendUrl(*backend, &dataError)) {
        std::cerr << "driftwood: the backend " << *backend << " is refused: " << dataError << '\n';
        return 2;
    }

    // Parsed only to test it: the result is dropped, and the original text is handed to the
    // network manager further down.
    if (options.hub && !engine::eventsocket::ParseSocketAddress(*options.hub, &dataError)) {
        std::cerr << "driftwood: the hub " << *options.hub << " is refused: " << dataError << '\n';
        return 2;
    }
    // Read before the app exists, so an unreadable token file ends the run before anything has
    // booted, but it is applied only once the app is up.
    std::optional<std::string> roomToken;
    if (options.roomTokenFile) {
        roomToken = NetAuthentication::ReadRoomTokenFile(*options.roomTokenFile, dataError);
        if (!roomToken) {
            std::cerr << "driftwood: " << dataError << '\n';
            return 2;
        }
    }

    engine::AppOptions appOptions;
    appOptions.frameDeltaTime = options.frameDeltaTime;
    appOptions.seed = options.seed;
    appOptions.dataFolder = dataFolder->string();
    appOptions.logToFile = true;
    // From here on messages go through the app's log; the failures above wrote straight to stderr
    // because no app existed yet.
    engine::App app(appOptions);
    // A window player reads the log file for information; the terminal keeps the warnings and errors.
    if (!options.headless) app.log().SetMinimumStderrLevel(engine::LogLevel::Warning);
    app.application().version = std::string(game::GameInfo::kVersion);
    app.application().productName = std::string(game::GameInfo::kProductName);
    app.application().identifier = std::string(game::GameInfo::kBundleId);
    app.application().deviceUniqueIdentifier = engine::LoadOrCreateDeviceIdentifier(dataFolder->string());
    engine::LogInfo("Content: " + content.folder->string());
    if (dataClaim->readOnly())
        engine::LogWarning("The data folder " + dataFolder->string() +
                           " cannot be written: the game runs, but nothing will be saved");
    ConnectRoomServers(options);
    // An explicit answer wins. Otherwise a headless run, which has nobody to respond, takes the
    // reward at once.
    engine::services::ads::TestAdSettings::Get().answer =
        options.ads.value_or(options.headless ? engine::services::ads::TestAdAnswer::Reward
                                              : engine::services::ads::TestAdAnswer::Player);
    if (roomToken) NetAuthentication::SetRoomToken(*roomToken);
    if (options.openUrl) engine::DeepLinks::Get().absoluteURL = *options.openUrl;
    content::SetContentFolder(app, *content.folder);
    if (backend) {
        Pelorin::SetBackendUrl(*backend);
        engine::LogInfo("Backend: " + Pelorin::BackendUrl());
    }
    if (options.hub) {
        z_NetworkManager::SetUrlOverride(*options.hub);
        engine::LogInfo("Hub: " + *options.hub);
    }
    content::RegisterAll(app);

    // Declared after the app so that it is destroyed first: its destructor still reaches into the
    // app to detach the audio backend.
    std::unique_ptr<WindowedRun> window;
    if (!options.headless) {
        std::string error;
        window = WindowedRun::Open(app, options.screenshot.has_value(), options.unthrottled, error);
        if (!window) {
            std::cerr << "driftwood: " << error << " (run with --headless to play without a window)\n";
            return 2;
        }
    }
    if (!app.scenes().LoadScene(content::kBootScene)) return 1;

    // Installed only after boot and window creation, which never look at the flag; a stop signal
    // during those steps keeps the action it had before.
    stopRequested = 0;
    HandleStopSignals(RequestStop);
    // -1 stands for no limit, while a limit of 0 runs no frame at all.
    const int limit = FrameLimit(options).value_or(-1);
    const auto frameTime = std::chrono::duration<double>(options.frameDeltaTime);
    auto nextFrame = std::chrono::steady_clock::now();
    for (int frame = 0; !app.hasQuit() && (limit < 0 || frame < limit) && !stopRequested; ++frame) {
        // The argument is true only without a limit. A limited run keeps its fixed time step and
        // does not wait for the clock: 300 frames at 1/30 simulate ten seconds, however long they
        // take to draw.
        if (window && !window->BeginFrame(limit < 0)) break;
        app.Step();
        if (window) {
            window->EndFrame(limit < 0);
        } else if (limit < 0) {
            // Without a limit the game keeps real time instead of spinning.
            nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameTime);
            // The deadline advances by a fixed step rather than from the current time, so late
            // wake-ups do not add up; after a slow frame the sleep returns at once until the
            // schedule is caught up.
            std::this_thread::sleep_until(nextFrame);
        }
    }
    // The default signal actions come back only after Quit, so a second Ctrl-C cannot cut the
    // shutdown short but can still end the process during the screenshot.
    app.Quit();
    HandleStopSignals(SIG_DFL);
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
