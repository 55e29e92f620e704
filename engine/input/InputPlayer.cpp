/*
 * Turns raw controller readings into per-action state that game code queries by id. The manager
 * calls UpdateActions once per update, which walks the enabled maps, combines their bindings into
 * one value per action and derives press, release, tap and hold times from the previous state. The
 * getters only read that stored state, so answers stay the same until the next update. Maps are
 * kept separately from the joystick list and can outlast a joystick's assignment.
 */
#include "engine/input/InputPlayer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/ControllerElements.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputManager.hpp"

namespace engine {
namespace {

// An action counts as a pressed button from half way on.
constexpr float kButtonThreshold = 0.5f;

// What one binding adds to its action in a frame.
float Contribution(const ActionElementMap& b, float raw) {
    // A half range is first folded to a magnitude, then the pole sets its sign: raw -0.6 on range
    // Negative gives 0.6, and pole Negative makes that -0.6. A full range already carries its
    // sign, so it ignores the pole and heeds just invert.
    if (b.elementType == ElementType::Axis) {
        if (b.axisRange == AxisRange::Positive) raw = std::max(raw, 0.0f);
        if (b.axisRange == AxisRange::Negative) raw = std::max(-raw, 0.0f);
        if (b.axisRange == AxisRange::Full) return b.invert ? -raw : raw;
    }
    if (b.invert) raw = -raw;
    return b.axisContribution == Pole::Negative ? -raw : raw;
}

}  // namespace

InputPlayer::InputPlayer(InputManager& manager, int32_t id, std::string name)
    : manager_(manager), id_(id), name_(std::move(name)) {}

bool InputPlayer::HasJoystick(int32_t joystickId) const {
    return std::find(joysticks_.begin(), joysticks_.end(), joystickId) != joysticks_.end();
}

std::vector<ControllerKey> InputPlayer::controllers() const {
    std::vector<ControllerKey> keys{{ControllerType::Keyboard, 0}, {ControllerType::Mouse, 0}};
    for (int32_t id : joysticks_) keys.push_back({ControllerType::Joystick, id});
    return keys;
}

// The pointers lead into the maps_ vector, so adding or replacing maps can invalidate them. Keep
// the map id and use FindMap to hold on to a map for longer.
std::vector<ControllerMap*> InputPlayer::maps() {
    std::vector<ControllerMap*> found;
    for (ControllerMap& m : maps_) found.push_back(&m);
    return found;
}

std::vector<ControllerMap*> InputPlayer::maps(ControllerType type, int32_t controllerId) {
    std::vector<ControllerMap*> found;
    for (ControllerMap& m : maps_)
        if (m.controllerType() == type && m.controllerId() == controllerId) found.push_back(&m);
    return found;
}

ControllerMap* InputPlayer::GetMap(ControllerType type, int32_t controllerId, int32_t categoryId,
                                   int32_t layoutId) {
    for (ControllerMap& m : maps_)
        if (m.controllerType() == type && m.controllerId() == controllerId && m.categoryId() == categoryId &&
            m.layoutId() == layoutId)
            return &m;
    return nullptr;
}

ControllerMap* InputPlayer::FindMap(int32_t mapId) {
    for (ControllerMap& m : maps_)
        if (m.id() == mapId) return &m;
    return nullptr;
}

void InputPlayer::SetMapsEnabled(bool enabled, int32_t categoryId) {
    for (ControllerMap& m : maps_)
        if (m.categoryId() == categoryId) m.SetEnabled(enabled);
}

void InputPlayer::SetMapsEnabled(bool enabled, ControllerType type, int32_t categoryId) {
    for (ControllerMap& m : maps_)
        if (m.controllerType() == type && m.categoryId() == categoryId) m.SetEnabled(enabled);
}

void InputPlayer::SetAllMapsEnabled(bool enabled) {
    for (ControllerMap& m : maps_) m.SetEnabled(enabled);
}

void InputPlayer::SetAllMapsEnabled(bool enabled, ControllerType type) {
    for (ControllerMap& m : maps_)
        if (m.controllerType() == type) m.SetEnabled(enabled);
}

// Ids in the incoming data are overwritten, so one default map loaded for two players yields
// distinct binding ids.
void InputPlayer::AddMap(ControllerMapData data, int32_t controllerId) {
    for (ActionElementMap& b : data.bindings) b.id = manager_.NextBindingId();
    maps_.emplace_back(manager_.NextMapId(), controllerId, std::move(data));
}

// For joysticks this covers each one assigned now and takes the configured defaults, without
// asking the binding store.
void InputPlayer::LoadDefaultMaps(ControllerType type) {
    for (const ControllerKey& c : controllers())
        if (c.type == type) ReplaceMaps(type, c.id, manager_.DefaultMaps(type));
}

// An empty list leaves the controller without maps. New maps get new ids, so ids of the old ones
// no longer resolve.
void InputPlayer::ReplaceMaps(ControllerType type, int32_t controllerId,
                              std::vector<ControllerMapData> maps) {
    std::erase_if(maps_, [&](const ControllerMap& m) {
        return m.controllerType() == type && m.controllerId() == controllerId;
    });
    for (ControllerMapData& data : maps) AddMap(std::move(data), controllerId);
}

void InputPlayer::AddJoystick(int32_t joystickId) {
    if (HasJoystick(joystickId)) return;
    joysticks_.push_back(joystickId);
    // Maps left from an earlier assignment of the same joystick id are kept, along with changes
    // made to them; otherwise stored or default maps are loaded.
    if (this->maps(ControllerType::Joystick, joystickId).empty())
        ReplaceMaps(ControllerType::Joystick, joystickId, manager_.JoystickMaps(*this, joystickId));
    controllerAdded_.Raise({ControllerType::Joystick, joystickId});
}

// The joystick's maps stay in maps_, where UpdateActions passes over them until it is assigned
// again. The last active controller is reset so it never names a joystick the player no longer
// holds.
void InputPlayer::RemoveJoystick(int32_t joystickId) {
    if (!HasJoystick(joystickId)) return;
    std::erase(joysticks_, joystickId);
    if (lastActive_ == ControllerKey{ControllerType::Joystick, joystickId}) lastActive_.reset();
    controllerRemoved_.Raise({ControllerType::Joystick, joystickId});
}

// Null for an unknown action, and for a known one until the first UpdateActions; the getters then
// answer false or 0.
const InputPlayer::ActionState* InputPlayer::State(int32_t actionId) const {
    const auto it = actions_.find(actionId);
    return it == actions_.end() ? nullptr : &it->second;
}

void InputPlayer::UpdateActions(float now) {
    const InputDevices& devices = InputDevices::Current();
    const int32_t frame = Input::frame();
    for (const InputAction& action : manager_.config().actions) {
        float value = 0.0f;
        bool tapped = false;
        bool negativeTapped = false;
        for (const ControllerMap& map : maps_) {
            if (!map.enabled()) continue;
            if (map.controllerType() == ControllerType::Joystick && !HasJoystick(map.controllerId()))
                continue;
            for (const ActionElementMap& b : map.bindings()) {
                if (!b.enabled || b.actionId != action.id) continue;
                const float v = Contribution(b, ReadElement(devices, map.controllerType(), map.controllerId(),
                                                            b.elementIdentifierId, frame));
                // The strongest binding wins, they are not summed: 0.3 and -0.7 give -0.7. On a
                // tie such as 1 and -1 the earlier binding stays.
                if (std::abs(v) > std::abs(value)) value = v;
                if (TappedElement(devices, map.controllerType(), map.controllerId(), b.elementIdentifierId,
                                  frame))
                    (Contribution(b, 1.0f) < 0.0f ? negativeTapped : tapped) = true;
            }
        }
        // The entry is created on first use. Last frame's fields must be saved before they are
        // overwritten, since the press and release edges come from comparing the two.
        ActionState& s = actions_[action.id];
        s.previousValue = s.value;
        s.value = std::clamp(value, -1.0f, 1.0f);
        s.wasPressed = s.pressed;
        s.wasNegative = s.negative;
        s.pressed = s.value > kButtonThreshold;
        s.negative = s.value < -kButtonThreshold;
        // A tap counts when the action is released both now and in the last frame. Otherwise the
        // ordinary edges report the press, and the tap would add a second one.
        s.tapped = tapped && !s.pressed && !s.wasPressed;
        s.negativeTapped = negativeTapped && !s.negative && !s.wasNegative;
        if (s.pressed && !s.wasPressed) s.pressStart = now;
        // Pressed at 10.0, an action has heldSeconds 0.5 at 10.5. Released at 10.75, heldSeconds
        // drops to 0 and releasedAfter becomes 0.75, which stays until the next release or tap.
        s.previousHeldSeconds = s.heldSeconds;
        s.heldSeconds = s.pressed ? now - s.pressStart : 0.0f;
        if (s.wasPressed && !s.pressed) s.releasedAfter = now - s.pressStart;
        if (s.tapped) s.releasedAfter = 0.0f;
    }
}

// Later controllers overwrite earlier ones, so with several active in one frame a joystick wins
// over the mouse and the mouse over the keyboard. Without activity the last value stays.
void InputPlayer::UpdateLastActive() {
    const InputDevices& devices = InputDevices::Current();
    for (const ControllerKey& c : controllers())
        if (FirstActiveElement(devices, c.type, c.id, Input::frame(), false, false)) lastActive_ = c;
}

bool InputPlayer::GetButton(int32_t actionId) const {
    const ActionState* s = State(actionId);
    return s && s->pressed;
}

// For a tap, this and GetButtonUp are both true in the same frame, while GetButton stays false.
bool InputPlayer::GetButtonDown(int32_t actionId) const {
    const ActionState* s = State(actionId);
    return s && ((s->pressed && !s->wasPressed) || s->tapped);
}

bool InputPlayer::GetButtonUp(int32_t actionId) const {
    const ActionState* s = State(actionId);
    return s && ((!s->pressed && s->wasPressed) || s->tapped);
}

bool InputPlayer::GetNegativeButton(int32_t actionId) const {
    const ActionState* s = State(actionId);
    return s && s->negative;
}

bool InputPlayer::GetNegativeButtonDown(int32_t actionId) const {
    const ActionState* s = State(actionId);
    return s && ((s->negative && !s->wasNegative) || s->negativeTapped);
}

bool InputPlayer::GetNegativeButtonUp(int32_t actionId) const {
    const ActionState* s = State(actionId);
    return s && ((!s->negative && s->wasNegative) || s->negativeTapped);
}

float InputPlayer::GetAxis(int32_t actionId) const {
    const ActionState* s = State(actionId);
    return s ? s->value : 0.0f;
}

float InputPlayer::GetAxisPrev(int32_t actionId) const {
    const ActionState* s = State(actionId);
    return s ? s->previousValue : 0.0f;
}

// Each axis is clamped on its own, so a full diagonal (1, 1) has a length of about 1.41.
Vector2 InputPlayer::GetAxis2D(int32_t xActionId, int32_t yActionId) const {
    return {GetAxis(xActionId), GetAxis(yActionId)};
}

float InputPlayer::GetButtonTimePressed(int32_t actionId) const {
    const ActionState* s = State(actionId);
    return s ? s->heldSeconds : 0.0f;
}

bool InputPlayer::GetButtonTimedPressUp(int32_t actionId, float minSeconds, float maxSeconds) const {
    const ActionState* s = State(actionId);
    // GetButtonUp is true only when the state exists, so s is not null after it. A tap has a hold
    // of 0 and passes only if minSeconds is 0 or less.
    return GetButtonUp(actionId) && s->releasedAfter >= minSeconds && s->releasedAfter <= maxSeconds;
}

// True in one frame per hold: for 0.5 seconds, going from 0.49 to 0.51 fires and the next frame at
// 0.53 does not. The wasPressed test lets a limit of 0 fire on the press itself, where both times
// are 0.
bool InputPlayer::GetButtonTimedPressDown(int32_t actionId, float seconds) const {
    const ActionState* s = State(actionId);
    return s && s->pressed && s->heldSeconds >= seconds &&
           (s->previousHeldSeconds < seconds || !s->wasPressed);
}

}  // namespace engine
