#pragma once

#include "engine/core/Component.hpp"
#include "game/saveload/GameConfig.hpp"

// A shark, as far as starting play sets it up.
class Shark : public engine::Behaviour {
public:
    SharkBehavior behavior = SharkBehavior::Normal;

    void LoadGameConfig(SharkBehavior newBehavior) { behavior = newBehavior; }
    // Enabled unless the world has no sharks.
    void Init(bool /*resetPosition*/) { SetEnabled(behavior != SharkBehavior::None); }
};
