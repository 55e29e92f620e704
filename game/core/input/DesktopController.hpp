#pragma once

#include <cstdint>
#include <set>

#include "engine/input/InputPlayer.hpp"
#include "game/core/input/IController.hpp"

namespace Torvane::InputSystem {

// Reads the keyboard, mouse and gamepad through the mapping layer's player, by action id, as content
// binds them. It adds to what the snapshot already holds, so the on-screen controls keep working
// beside it: a flag is set when either source sets it, an axis takes this reader's value when it is
// not 0. Mouse look counts only while the pointer is captured. A key pressed and released between two
// frames reads as held with its down edge in the first frame and its up edge in the next, as a
// longer press does, so no reader sees both edges at once.
class DesktopController final : public IController {
public:
    enum class Edge { Down, Held, Up, NegativeDown };

    explicit DesktopController(engine::InputPlayer& player) : player_(player) {}

    void ReadInput(InputControllerModel& input) override;
    // The mapping layer's actions follow the devices; nothing is held here.
    void ResetControll() override {}

private:
    // Whether an enabled mouse map binds the action.
    bool MouseBound(int32_t action) const;
    bool Tapped(int32_t action) const;
    bool Read(int32_t action, Edge edge) const;

    engine::InputPlayer& player_;
    // Actions tapped in the frame before, whose up edge shows now.
    std::set<int32_t> lateUps_;
};

}  // namespace Torvane::InputSystem
