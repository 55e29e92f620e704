#pragma once

#include "game/core/input/InputControllerModel.hpp"

namespace Torvane::InputSystem {

// A source that fills the input snapshot.
class IController {
public:
    virtual ~IController() = default;
    virtual void ReadInput(InputControllerModel& input) = 0;
    // Releases whatever the reader treats as held.
    virtual void ResetControll() = 0;
};

}  // namespace Torvane::InputSystem
