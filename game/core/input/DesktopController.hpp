#pragma once

#include "engine/input/InputPlayer.hpp"
#include "game/core/input/IController.hpp"

namespace Torvane::InputSystem {

// Reads the keyboard, mouse and gamepad through the mapping layer's player, by action id, as content
// binds them. It adds to what the snapshot already holds, so the on-screen controls keep working
// beside it: a flag is set when either source sets it, an axis takes this reader's value when it is
// not 0. Mouse look counts only while the pointer is captured.
class DesktopController final : public IController {
public:
    explicit DesktopController(engine::InputPlayer& player) : player_(player) {}

    void ReadInput(InputControllerModel& input) override;
    // The mapping layer's actions follow the devices; nothing is held here.
    void ResetControll() override {}

private:
    engine::InputPlayer& player_;
};

}  // namespace Torvane::InputSystem
