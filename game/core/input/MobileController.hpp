#pragma once

#include "game/core/input/IController.hpp"

namespace Torvane::InputSystem {

// Reads the named virtual buttons that the on-screen controls press.
class MobileController final : public IController {
public:
    void ReadInput(InputControllerModel& input) override;
    void ResetControll() override;
};

}  // namespace Torvane::InputSystem
