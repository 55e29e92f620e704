#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/net/LoopbackNetwork.hpp"
#include "tests/support/ServerProcess.hpp"
#include "tests/support/TempFolder.hpp"

namespace testing_support {

// Booted games, each its own app on its own data folder, that meet on one room server of the
// region "eu": the in-process loopback room or a driftwood-server process.
class BootedRoomRig {
public:
    enum class Server { Loopback, Process };

    explicit BootedRoomRig(Server server = Server::Loopback);
    ~BootedRoomRig();
    BootedRoomRig(const BootedRoomRig&) = delete;
    BootedRoomRig& operator=(const BootedRoomRig&) = delete;

    // Boots one more game to its main menu (a test failure when it does not get there) and
    // makes it current; answers its index.
    size_t AddGame();
    engine::App& game(size_t index);
    size_t size() const { return games_.size(); }
    // "eu=127.0.0.1:PORT" of the server process; empty on the loopback room.
    std::string roomsOption() const;

    // Steps every game in turn until `reached` holds (checked with the first game current);
    // false when it did not within `frames`. On a server process, connected games keep real time;
    // the loopback room keeps the games' time, a frame's worth for each frame stepped.
    bool StepUntil(const std::function<bool()>& reached, int frames = 3000);
    void StepFrames(int frames);
    // Runs `step` with that game current, then makes the first game current again.
    template <class F>
    auto On(size_t index, F&& step) {
        game(index);
        struct Back {
            BootedRoomRig& rig;
            ~Back() { rig.game(0); }
        } back{*this};
        return step();
    }
    // The game's logged messages, one a line.
    std::string LogOf(size_t index) const;

private:
    struct Game {
        TempFolder data;
        std::unique_ptr<engine::App> app;
    };

    Server server_;
    std::shared_ptr<engine::LoopbackNetwork> network_;
    std::shared_ptr<uint64_t> framesStepped_ = std::make_shared<uint64_t>(0);
    std::unique_ptr<ServerProcess> process_;
    std::vector<std::unique_ptr<Game>> games_;
};

}  // namespace testing_support
