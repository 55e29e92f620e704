#pragma once

#include <memory>
#include <string>

#include "engine/input/VirtualInput.hpp"
#include "engine/math/Vector.hpp"

namespace Torvane::UI::TouchGestures {

// Engine time now, in seconds.
float Now();
// A touch that ended within 0.3 s of its press after moving more than 2 % of the screen width.
bool IsSwipe(float pressTime, const engine::Vector2& pressPosition, const engine::Vector2& position);
// A touch released within 0.3 s of its press without a drag.
bool IsTap(float pressTime, bool dragged);
// The registry's axis of that name, registered when there is none.
std::shared_ptr<engine::VirtualAxis> SharedAxis(const std::string& name);
// Drops any axis of that name and, when `keep`, registers a fresh one.
std::shared_ptr<engine::VirtualAxis> FreshPressTimeAxis(const std::string& name, bool keep);
// Seconds since the press while pressed, else 0.
void SendPressTime(engine::VirtualAxis* axis, bool pressed, float pressTime);

}  // namespace Torvane::UI::TouchGestures
