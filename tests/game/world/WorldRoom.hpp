#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/net/LoopbackNetwork.hpp"
#include "tests/support/TempFolder.hpp"

namespace world_test {

// A master and a guest app in one loopback room; each peer's scene is made by the same `scene`
// step once it is in the room, so scene views share their ids.
class WorldRoom {
public:
    explicit WorldRoom(const std::function<void()>& scene);
    ~WorldRoom();

    // Makes the peer's app current and returns it.
    engine::App& master() { return Enter(0); }
    engine::App& guest() { return Enter(1); }
    void StepBoth(int frames);

private:
    engine::App& Enter(size_t peer);

    std::vector<std::unique_ptr<testing_support::TempFolder>> folders_;
    std::vector<std::unique_ptr<engine::App>> apps_;
    std::shared_ptr<engine::LoopbackNetwork> network_;
};

}  // namespace world_test
