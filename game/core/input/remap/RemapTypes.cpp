/*
 * Decides which hardware id a remapping configuration stands for and which row a binding appears
 * in.
 */
#include "game/core/input/remap/RemapTypes.hpp"

namespace Torvane::InputSystem {

std::string ControllerConfig::GetHardwareId() const {
    // No controllers, or two and more, count as the keyboard, so front() below runs on a list of
    // exactly one.
    if (!IsGamepad()) return engine::kKeyboardHardwareId;
    return controllers.front().hardwareId;
}

bool ShowsInRange(const engine::ActionElementMap& binding, engine::AxisRange range) {
    const bool fullAxis =
        binding.elementType == engine::ElementType::Axis && binding.axisRange == engine::AxisRange::Full;
    switch (range) {
        case engine::AxisRange::Full:
            return fullAxis;
        case engine::AxisRange::Positive:
            return !fullAxis && binding.axisContribution == engine::Pole::Positive;
        case engine::AxisRange::Negative:
            return !fullAxis && binding.axisContribution == engine::Pole::Negative;
    }
    return false;
}

}  // namespace Torvane::InputSystem
