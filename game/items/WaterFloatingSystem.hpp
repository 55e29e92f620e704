#pragma once

#include <vector>

#include "engine/core/Object.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

class WaterFloating;

// Moves every active floating object once per physics step, while the weather and the raft
// services exist. The list of floating objects is the app's, so objects made before the
// system still float.
class WaterFloatingSystem : public Kestrix::Utils::SimpleSingleton<WaterFloatingSystem> {
public:
    float outOfBoundsCheckDelay = 2.0f;  // seconds between the out-of-bounds and on-raft checks
    float outOfBoundsTimer = 0.0f;

    static void Register(WaterFloating& floating);
    static void UnRegister(WaterFloating& floating);
    // The registered objects, in registration order.
    static std::vector<engine::Ref<WaterFloating>> Registered();

    // One batch step of length dt.
    void Step(float dt);

protected:
    void FixedUpdate() override;
};
