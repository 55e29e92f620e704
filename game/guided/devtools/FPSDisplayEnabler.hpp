#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class FPSDisplay;

namespace Scripts::Utils::FPS {

// Shows or hides the frame-rate overlay when created and marks the frame-rate meter active.
class FPSDisplayEnabler : public engine::Behaviour {
public:
    bool active = true;
    // Empty: the HUD's overlay.
    engine::Ref<FPSDisplay> display;

protected:
    void Awake() override;
};

}  // namespace Scripts::Utils::FPS
