/*
 * Holds the gesture tests and axis helpers shared by the stick and the look pad, so both judge a
 * touch by the same clock and limits.
 */
#include "game/core/input/touch/TouchGestures.hpp"

#include <glm/geometric.hpp>

#include "engine/core/App.hpp"
#include "engine/render/Screen.hpp"

namespace Torvane::UI::TouchGestures {
namespace {
constexpr float kGestureSeconds = 0.3f;
constexpr float kSwipeScreenFraction = 0.02f;
}  // namespace

float Now() {
    return engine::App::Current().time().time();
}

bool IsSwipe(float pressTime, const engine::Vector2& pressPosition, const engine::Vector2& position) {
    const float width = static_cast<float>(engine::Screen::width());
    // On a screen 1000 wide a swipe has to cover more than 20, in any direction; a width of 0
    // never gives a swipe.
    return Now() - pressTime <= kGestureSeconds && width > 0.0f &&
           glm::length(position - pressPosition) / width > kSwipeScreenFraction;
}

bool IsTap(float pressTime, bool dragged) {
    return Now() - pressTime <= kGestureSeconds && !dragged;
}

std::shared_ptr<engine::VirtualAxis> SharedAxis(const std::string& name) {
    engine::VirtualInput& registry = engine::VirtualInput::Current();
    // Looking up first lets several controls that name the same axis write to one object.
    if (auto axis = registry.FindAxis(name)) return axis;
    return registry.RegisterAxis(name);
}

std::shared_ptr<engine::VirtualAxis> FreshPressTimeAxis(const std::string& name, bool keep) {
    engine::VirtualInput& registry = engine::VirtualInput::Current();
    // Runs even when `keep` is false, so an axis left under this name goes away as well.
    registry.UnregisterAxis(name);
    return keep ? registry.RegisterAxis(name) : nullptr;
}

void SendPressTime(engine::VirtualAxis* axis, bool pressed, float pressTime) {
    if (axis) axis->Update(pressed ? Now() - pressTime : 0.0f);
}

}  // namespace Torvane::UI::TouchGestures
