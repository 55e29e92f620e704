/*
 * Feeds finger movement to shared virtual axes as per-frame deltas instead of a held position.
 * OnDrag only stores the delta and lowers axesUpToDate; Update sends it and raises the flag, so a
 * frame without a new drag sends zero. Press and release work as a pair around the event system's
 * drag threshold, which is changed for the length of the touch.
 */
#include "game/core/input/touch/KestrixTouchPad.hpp"

#include <glm/geometric.hpp>

#include "engine/render/Screen.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/core/input/touch/TouchGestures.hpp"

namespace Torvane::UI {

engine::Vector2 KestrixTouchPad::ClampValue(engine::Vector2 value) {
    const auto height = static_cast<float>(engine::Screen::height());
    const auto width = static_cast<float>(engine::Screen::width());
    // A screen dimension of 0 yields 0 instead of a division by zero.
    return {height > 0.0f ? value.x / height : 0.0f, width > 0.0f ? value.y / width : 0.0f};
}

void KestrixTouchPad::OnUseDrag(engine::ui::BaseEventData& eventData) {
    if (auto* pointer = dynamic_cast<engine::ui::PointerEventData*>(&eventData)) OnDrag(*pointer);
}

void KestrixTouchPad::OnPointerDown(engine::ui::PointerEventData& eventData) {
    isPressed = true;
    pressTime = TouchGestures::Now();
    pressPosition_ = eventData.position;
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current()) {
        // The threshold belongs to the event system, not to this pad, so the old value is kept for
        // OnPointerUp to put back.
        prevDragTrashold = events->pixelDragThreshold();
        events->SetPixelDragThreshold(0);
    }
}

void KestrixTouchPad::OnBeginDrag(engine::ui::PointerEventData&) {
    isDragged = true;
}

void KestrixTouchPad::OnDrag(engine::ui::PointerEventData& eventData) {
    delta = eventData.delta;
    axesUpToDate = false;
}

void KestrixTouchPad::Update() {
    Send(axesUpToDate ? engine::Vector2(0.0f) : delta);
    axesUpToDate = true;
    if (sendPressTime) TouchGestures::SendPressTime(pressTimeVirtualAxis.get(), isPressed, pressTime);
}

void KestrixTouchPad::OnEndDrag(engine::ui::PointerEventData& eventData) {
    if (TouchGestures::IsSwipe(pressTime, pressPosition_, eventData.position))
        engine::VirtualInput::Current().ReleaseButton(swipeButtonName);
    Send({0.0f, 0.0f});
}

void KestrixTouchPad::OnPointerUp(engine::ui::PointerEventData&) {
    isPressed = false;
    if (TouchGestures::IsTap(pressTime, isDragged))
        engine::VirtualInput::Current().ReleaseButton(tapButtonName);
    // Reset after the tap test, which needs to know whether this touch was dragged.
    isDragged = false;
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetPixelDragThreshold(prevDragTrashold);
}

void KestrixTouchPad::CreateAxes() {
    horizontalVirtualAxis = TouchGestures::SharedAxis(horizontalAxisName);
    verticalVirtualAxis = TouchGestures::SharedAxis(verticalAxisName);
    pressTimeVirtualAxis = TouchGestures::FreshPressTimeAxis(pressTimeAxisName, sendPressTime);
}

void KestrixTouchPad::Send(engine::Vector2 value) {
    if (!horizontalVirtualAxis || !verticalVirtualAxis || (sendPressTime && !pressTimeVirtualAxis))
        CreateAxes();
    // The dead zone applies to the raw movement, before scaling. On a screen 1000 high a sideways
    // move of 50 scales to 0.05, which the default 0.1 would drop if the order were reversed.
    if (glm::length(value) < minSens) value = {0.0f, 0.0f};
    if (clamp01) value = ClampValue(value);
    horizontalVirtualAxis->Update(value.x);
    verticalVirtualAxis->Update(value.y);
    if (sendPressTime) TouchGestures::SendPressTime(pressTimeVirtualAxis.get(), isPressed, pressTime);
}

}  // namespace Torvane::UI
