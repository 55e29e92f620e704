/*
 * Turns one finger's press, drag and release into values on shared virtual axes. The press records
 * where and when the touch began; each drag turns the finger's offset from that point into a
 * vector no longer than 1, which Send filters and writes out. Send creates the axes on demand, so
 * OnEnable needs no earlier setup. StickSizeInit derives maxMagnitude from the drawn size, and
 * while that is 0 drags send zero.
 */
#include "game/core/input/touch/KestrixStick.hpp"

#include <glm/geometric.hpp>

#include "game/core/input/touch/TouchGestures.hpp"
#include "game/core/settings/SettingsGameManager.hpp"

namespace Torvane::UI {
namespace {
constexpr float kBaseUnits = 113.0f;
constexpr float kKnobUnits = 37.79528f;
constexpr float kSizeUnit = 20.0f;
constexpr float kZeroDirection = 0.00001f;
constexpr float kZeroSquared = 1e-10f;

void SetSquare(const engine::Ref<engine::ui::RectTransform>& rect, float side) {
    if (rect) rect->SetSizeDelta({side, side});
}

void MoveTo(const engine::Ref<engine::ui::RectTransform>& rect, const engine::Vector2& point) {
    if (rect) rect->transform().SetPosition({point.x, point.y, 0.0f});
}
}  // namespace

void KestrixStick::StickSizeInit() {
    if (SettingsGameManager* settings = SettingsGameManager::Instance())
        UpdateVisible(settings->model().ShowSticks);
    // The default size of 35 gives k = 1.75, hence a base of 197.75 units and a knob of about
    // 66.14.
    const float k = stickBaseRealSize / kSizeUnit;
    SetSquare(stickBaseTransform, kBaseUnits * k);
    SetSquare(stickTransform, kKnobUnits * k);
    // Has to follow the resize, as the knob's travel is a third of the base's resulting width:
    // 197.75 at a world scale of 1 allows about 65.9.
    if (stickBaseTransform)
        maxMagnitude =
            stickBaseTransform->rect().width * stickBaseTransform->transform().lossyScale().x / 3.0f;
}

void KestrixStick::UpdateVisible(bool showSticks) {
    if (baseImage) baseImage->SetEnabled(showSticks);
    if (stickImage) stickImage->SetEnabled(showSticks);
}

void KestrixStick::ClearAxis() {
    pressed = false;
    ShowKnob(false);
}

void KestrixStick::ShowKnob(bool shown) {
    for (const auto& rect : {stickBaseTransform, stickTransform})
        if (rect) rect->gameObject().SetActive(shown);
}

void KestrixStick::OnEnable() {
    Send({0.0f, 0.0f}, 0.0f);
}

void KestrixStick::Start() {
    if (SettingsGameManager* settings = SettingsGameManager::Instance())
        stickBaseRealSize = settings->model().StickSize;
    StickSizeInit();
}

void KestrixStick::Update() {
    // Send runs on enabling and on drag events, so the hold time of a resting finger needs this
    // write per frame.
    if (sendPressTime) TouchGestures::SendPressTime(pressTimeVirtualAxis.get(), pressed, pressTime);
}

void KestrixStick::OnPointerDown(engine::ui::PointerEventData& eventData) {
    pressed = true;
    ShowKnob(true);
    pressPosition_ = eventData.position;
    MoveTo(stickBaseTransform, pressPosition_);
    MoveTo(stickTransform, pressPosition_);
    pressTime = TouchGestures::Now();
}

void KestrixStick::OnBeginDrag(engine::ui::PointerEventData&) {
    dragged = true;
}

void KestrixStick::OnDrag(engine::ui::PointerEventData& eventData) {
    engine::Vector2 offset = eventData.position - pressPosition_;
    const float length = glm::length(offset);
    // Shortens the offset but keeps its direction: with a limit of 60, (90, 120) of length 150
    // becomes (36, 48).
    if (length > maxMagnitude && length > 0.0f) offset *= maxMagnitude / length;
    MoveTo(stickTransform, pressPosition_ + offset);
    const bool measurable = maxMagnitude > 0.0f && offset != engine::Vector2(0.0f);
    const float deflection = measurable ? glm::length(offset) / maxMagnitude : 0.0f;
    engine::Vector2 value = maxMagnitude > 0.0f ? offset / maxMagnitude : engine::Vector2(0.0f);
    if (glm::length(value) < kZeroDirection) value = {0.0f, 0.0f};
    Send(value, deflection);
}

void KestrixStick::OnEndDrag(engine::ui::PointerEventData& eventData) {
    if (TouchGestures::IsSwipe(pressTime, pressPosition_, eventData.position))
        engine::VirtualInput::Current().ReleaseButton(swipeButtonName);
    Send({0.0f, 0.0f}, 0.0f);
}

void KestrixStick::OnPointerUp(engine::ui::PointerEventData&) {
    pressed = false;
    ShowKnob(false);
    if (TouchGestures::IsTap(pressTime, dragged))
        engine::VirtualInput::Current().ReleaseButton(tapButtonName);
    // Cleared only after the tap test; otherwise a quick swipe would count as a tap too.
    dragged = false;
}

void KestrixStick::CreateAxes() {
    horizontalVirtualAxis = TouchGestures::SharedAxis(horizontalAxisName);
    verticalVirtualAxis = TouchGestures::SharedAxis(verticalAxisName);
    runVirtualAxis = TouchGestures::SharedAxis(runAxisName);
    pressTimeVirtualAxis = TouchGestures::FreshPressTimeAxis(pressTimeAxisName, sendPressTime);
    // The axes are assigned before this call, because Send comes back here while one it needs is
    // null.
    Send({0.0f, 0.0f}, 0.0f);
}

void KestrixStick::Send(engine::Vector2 value, float deflection) {
    if (!horizontalVirtualAxis || !verticalVirtualAxis || (sendPressTime && !pressTimeVirtualAxis))
        CreateAxes();
    // The dead zone judges the whole vector, not each axis: at 0.1, (0.06, 0.06) becomes zero
    // while (0.06, 0.5) passes unchanged.
    if (glm::length(value) < minSens) value = {0.0f, 0.0f};
    horizontalVirtualAxis->Update(value.x);
    verticalVirtualAxis->Update(value.y);
    const bool zero = glm::dot(value, value) < kZeroSquared;
    // Run is a switch, not a scale: at the default 0.9 it turns to 1 once the knob reaches nine
    // tenths of its travel.
    if (runVirtualAxis) runVirtualAxis->Update(!zero && deflection >= runOffset ? 1.0f : 0.0f);
    if (sendPressTime) TouchGestures::SendPressTime(pressTimeVirtualAxis.get(), pressed, pressTime);
}

}  // namespace Torvane::UI
