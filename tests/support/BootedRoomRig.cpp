/*
 * Boots whole games, each in its own app, and steps them together against one room server. AddGame
 * points a game at the server and runs it to its main menu; StepUntil then drives all games in
 * rounds and is the base of StepFrames. Engine singletons belong to the current app, so the code
 * switches apps before touching them and leaves the first game current after stepping.
 */
#include "tests/support/BootedRoomRig.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "content/Content.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/net/UdpTransport.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"
#include "tests/support/TestApp.hpp"

namespace testing_support {

BootedRoomRig::BootedRoomRig(Server server) : server_(server) {
    if (server_ == Server::Loopback) {
        network_ = std::make_shared<engine::LoopbackNetwork>();
        // The games step faster than real time, so a wall clock would make their messages a flood.
        engine::RoomServerSettings settings;
        const double msPerFrame = 1000.0 * engine::AppOptions{}.frameDeltaTime;
        // The lambda holds its own share of the frame counter, so the server's clock moves when
        // StepUntil counts a round and stays valid however long the server keeps it. At 0.02 s a
        // frame, 50 rounds would read as 1000 ms.
        settings.clock = [frames = framesStepped_, msPerFrame] {
            return static_cast<uint32_t>(static_cast<double>(*frames) * msPerFrame);
        };
        network_->AddServer("eu-server", std::move(settings));
    } else {
        process_ = std::make_unique<ServerProcess>();
    }
}

BootedRoomRig::~BootedRoomRig() {
    // Each app ends as the current one, the last made first.
    while (!games_.empty()) {
        games_.back()->app->MakeCurrent();
        games_.pop_back();
    }
}

size_t BootedRoomRig::AddGame() {
    auto made = std::make_unique<Game>();
    made->app = std::make_unique<engine::App>(TestAppOptions(made->data.path()));
    made->app->log().SetStderr(false);
    made->app->log().StartCapture();
    made->app->MakeCurrent();
    engine::RoomService& rooms = engine::RoomService::Get();
    if (network_) {
        rooms.SetConnector(network_);
        rooms.settings().regions = {{"eu", "eu-server"}};
    } else {
        rooms.SetConnector(std::make_shared<engine::UdpConnector>());
        rooms.settings().regions = {{"eu", process_->endpoint()}};
    }
    content::RegisterAll(*made->app);
    made->app->scenes().LoadScene(content::kBootScene);
    games_.push_back(std::move(made));
    const size_t index = games_.size() - 1;
    game(index);
    bool booted = false;
    // Only the new game is stepped here and the round counter stays put, so games added earlier
    // stand still, and so does the loopback server's clock.
    for (int frame = 0; frame < 3000 && !booted; ++frame) {
        games_[index]->app->Step();
        booted = BaseUIManager::Instance() && IsOpen(BaseUIManager::Instance()->MainMenuWindow);
    }
    EXPECT_TRUE(booted) << "game " << index << " did not reach its main menu";
    return index;
}

engine::App& BootedRoomRig::game(size_t index) {
    // An index that was never handed out throws std::out_of_range, as does any stepping before the
    // first AddGame.
    engine::App& app = *games_.at(index)->app;
    app.MakeCurrent();
    return app;
}

std::string BootedRoomRig::roomsOption() const {
    return process_ ? "eu=" + process_->endpoint() : std::string();
}

// The condition is checked before each round and once more after the last, so a state reached in
// the final round still counts and a state that already holds costs no step.
bool BootedRoomRig::StepUntil(const std::function<bool()>& reached, int frames) {
    auto nextFrame = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        game(0);
        if (reached()) return true;
        for (auto& made : games_) {
            made->app->MakeCurrent();
            made->app->Step();
        }
        // Counts rounds, not app steps: three games stepped once each still move the clock by one
        // frame.
        ++*framesStepped_;
        // A server in another process needs wall time to answer, and once a game is connected it
        // keeps real time: the server limits each client's messages per second.
        if (process_) {
            const bool connected = std::any_of(games_.begin(), games_.end(), [](const auto& made) {
                made->app->MakeCurrent();
                return engine::RoomService::Get().IsConnected();
            });
            // A connected round is due 33.3 ms after the previous due time, or after now when it
            // is already late, so lost time is not made up in a burst. Due at 100 ms and reached
            // at 90, the next is due at 133.3; reached at 120, at 153.3.
            nextFrame = connected ? std::max(nextFrame, std::chrono::steady_clock::now())
                                  : std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
            if (connected) nextFrame += std::chrono::microseconds(33333);
            std::this_thread::sleep_until(nextFrame);
        }
    }
    game(0);
    return reached();
}

void BootedRoomRig::StepFrames(int frames) {
    int done = 0;
    // The counter rises with each check, so for 3 frames the checks see 0, 1 and 2, each followed
    // by a round, and the fourth sees 3 and stops. That fourth check is why the limit is one
    // higher.
    StepUntil([&] { return done++ >= frames; }, frames + 1);
}

std::string BootedRoomRig::LogOf(size_t index) const {
    std::string text;
    for (const engine::LogEntry& entry : games_.at(index)->app->log().captured())
        text += entry.message + "\n";
    return text;
}

}  // namespace testing_support
