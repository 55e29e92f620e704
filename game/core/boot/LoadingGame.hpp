#pragma once

#include "engine/core/Component.hpp"
#include "engine/tasks/Task.hpp"

namespace Torvane {

// The boot scene's loader: brings every application-wide service up, one step after the other,
// each step timed in the log, then hands over to the scene flow.
class LoadingGame : public engine::Behaviour {
public:
    engine::Task<> LoadGame();

protected:
    void Start() override { LoadGame().Forget(); }
};

}  // namespace Torvane
