#pragma once

#include "engine/core/Component.hpp"
#include "engine/tasks/Task.hpp"

namespace Torvane {

// The raft scene's starter: loads the current slot's world, starts the game manager, then the
// floating props.
class AppSceneStarter : public engine::Behaviour {
public:
    engine::Task<> StartScene();
    // After more than "ResetOfferTotalDays" days (default 15) since the last start, the offers are
    // made afresh; now becomes the last start.
    static void ResetOffersIfLongDontEnterGame();

protected:
    void Start() override { StartScene().Forget(); }
};

}  // namespace Torvane
