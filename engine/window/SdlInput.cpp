/*
 * Translates SDL events, one at a time, into calls on the current app's input devices, stamped
 * with the current input frame. Handle is the entry point: it turns window coordinates into screen
 * pixels and SDL codes into engine codes. Two maps carry state between events, one from a joystick
 * instance to its open controller and gamepad id, the other from an SDL finger to a small touch
 * number. The mouse can play a finger too, and mouseTouching_ remembers that it holds touch number
 * 0. Button and axis events from a controller without an entry are dropped.
 */
#include "engine/window/SdlInput.hpp"

#include <algorithm>

#include "engine/input/Input.hpp"
#include "engine/window/KeyMapping.hpp"
#include "engine/window/Window.hpp"

namespace engine::window {
namespace {

// SDL axis values run from -32768 to 32767, so full positive deflection gives exactly 1.
constexpr float kAxisRange = 32767.0f;
// The finger a mouse drag stands for when the game shows touch controls.
constexpr int32_t kMouseFinger = 0;

// Asked anew at each use, so events reach whichever app is current when they arrive.
InputDevices& Devices() {
    return InputDevices::Current();
}

// The text form is 32 hex digits, and the 33rd byte holds the terminator.
std::string GuidText(SDL_JoystickGUID guid) {
    char text[33] = {};
    SDL_JoystickGetGUIDString(guid, text, sizeof(text));
    return text;
}

}  // namespace

// Keeps a reference to the window, which must outlive this object.
SdlInput::SdlInput(const Window& window) : window_(window) {
    SDL_GameControllerEventState(SDL_ENABLE);
    // Typed text for focused input fields; controllers present at the start arrive as "device
    // added" events.
    SDL_StartTextInput();
}

// The handles have to be closed while SDL's controller subsystem still runs, so this object must
// go before the Window, whose destructor quits that subsystem.
SdlInput::~SdlInput() {
    for (auto& [instance, controller] : controllers_) SDL_GameControllerClose(controller.handle);
}

// Scales by the ratio of drawable to window size, which differ on high-density displays, then
// flips y. In a 1280x720 window with a 2560x1440 drawable, the point (100, 50) becomes (200,
// 1340).
Vector2 SdlInput::ToScreen(float x, float y) const {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_.handle(), &windowWidth, &windowHeight);
    const auto [width, height] = window_.drawableSize();
    // A window that reports no size keeps a scale of 1 instead of dividing by zero.
    const float sx = windowWidth > 0 ? static_cast<float>(width) / static_cast<float>(windowWidth) : 1.0f;
    const float sy = windowHeight > 0 ? static_cast<float>(height) / static_cast<float>(windowHeight) : 1.0f;
    return {x * sx, static_cast<float>(height) - y * sy};
}

// Already in drawable pixels, so it must not go through ToScreen; the middle is the same with y up
// or down.
Vector2 SdlInput::Centre() const {
    const auto [width, height] = window_.drawableSize();
    return {static_cast<float>(width) / 2.0f, static_cast<float>(height) / 2.0f};
}

// The device index is only a place in SDL's present list and can shift as devices come and go. The
// map is therefore keyed by the instance id, which stays with the controller while it is
// connected.
void SdlInput::OpenController(int deviceIndex) {
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (!handle) return;
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    if (controllers_.contains(instance)) {
        SDL_GameControllerClose(handle);  // already open: SDL counts each open
        return;
    }
    const char* name = SDL_GameControllerName(handle);
    // SDL may answer null for the name, hence the fallback text.
    const int32_t id = Devices().gamepads.Connect(name ? name : "Controller",
                                                  GuidText(SDL_JoystickGetDeviceGUID(deviceIndex)));
    controllers_[instance] = Controller{handle, id};
}

// The entry is erased last, since both the gamepad id and the handle are read from it. An instance
// that was never opened is ignored.
void SdlInput::CloseController(SDL_JoystickID instance) {
    const auto found = controllers_.find(instance);
    if (found == controllers_.end()) return;
    Devices().gamepads.Disconnect(found->second.gamepadId);
    SDL_GameControllerClose(found->second.handle);
    controllers_.erase(found);
}

// Only a landing finger is given a number; a motion or lift from an unknown finger yields -1,
// which Handle drops. With numbers 0 and 2 in use the next finger gets 1, and while the mouse is
// touching the first finger gets 1.
int32_t SdlInput::FingerId(SDL_FingerID finger, bool landing) {
    if (const auto found = fingers_.find(finger); found != fingers_.end()) return found->second;
    if (!landing) return -1;
    // The lowest number no finger on the screen has (the mouse's finger included).
    int32_t id = 0;
    // The mouse has no entry in fingers_, so its number is checked separately. The taken numbers
    // are finite, so the search below ends.
    const auto taken = [&](int32_t n) {
        return (mouseTouching_ && n == kMouseFinger) ||
               std::any_of(fingers_.begin(), fingers_.end(), [n](const auto& f) { return f.second == n; });
    };
    while (taken(id)) ++id;
    fingers_[finger] = id;
    return id;
}

// Input events that are deliberately ignored, such as key repeats or unmapped buttons, also return
// true, so the caller does not take them for something else.
bool SdlInput::Handle(const SDL_Event& event) {
    InputDevices& devices = Devices();
    const int32_t now = Input::frame();
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends further key-down events; dropping them leaves one press and one
            // release. Repeated characters still arrive as text input.
            if (event.key.repeat) return true;
            devices.keyboard.SetKey(KeyFromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN, now);
            return true;
        case SDL_TEXTINPUT:
            devices.keyboard.AddTyped(event.text.text, now);
            return true;
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;  // the finger events carry it
            if (devices.mouse.lockState() == CursorLockMode::Locked) {
                // A locked cursor stays put and reports its motion alone (y up, as positions).
                devices.mouse.AddMotion(
                    Vector2{static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)},
                    now);
                return true;
            }
            const Vector2 at =
                ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            devices.mouse.MoveTo(at, now);
            // While the mouse plays a finger, its touch follows every unlocked move.
            if (mouseTouching_) devices.touches.Move(kMouseFinger, at, now);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also makes mouse events out of touches; taking them here would count one tap
            // twice.
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            const auto button = MouseButtonFromSdl(event.button.button);
            if (!button) return true;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // A captured pointer clicks where the view aims, the middle of the window, without
            // turning the view by the way there from where it was freed.
            const bool captured = devices.mouse.lockState() == CursorLockMode::Locked;
            const Vector2 at =
                captured ? Centre()
                         : ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (captured)
                devices.mouse.PlaceAt(at, now);
            else
                devices.mouse.MoveTo(at, now);
            devices.mouse.SetButton(*button, down, now);
            // Beginning depends on mouseActsAsTouch but ending only on mouseTouching_, so a touch
            // still ends if the setting is switched off during the drag.
            if (*button == 0 && down && devices.mouseActsAsTouch && !mouseTouching_) {
                mouseTouching_ = true;
                devices.touches.Begin(kMouseFinger, at, now);
            } else if (*button == 0 && !down && mouseTouching_) {
                mouseTouching_ = false;
                devices.touches.End(kMouseFinger, now);
            }
            return true;
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports its values with the opposite sign, so multiplying by -1
            // restores the usual direction.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            devices.mouse.AddScroll(Vector2{event.wheel.preciseX, event.wheel.preciseY} * flip, now);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto [width, height] = window_.drawableSize();
            // Finger positions are fractions of the window from the top left. On a 1280x720
            // drawable, (0.25, 0.25) becomes (320, 540).
            const Vector2 at{event.tfinger.x * static_cast<float>(width),
                             (1.0f - event.tfinger.y) * static_cast<float>(height)};
            const int32_t id = FingerId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) return true;
            if (event.type == SDL_FINGERDOWN) {
                devices.touches.Begin(id, at, now);
            } else if (event.type == SDL_FINGERMOTION) {
                devices.touches.Move(id, at, now);
            } else {
                devices.touches.End(id, now);
                // Erased only after End, which frees the number for the next finger that lands.
                fingers_.erase(event.tfinger.fingerId);
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Here "which" is a device index; in the other controller events it is the instance
            // id.
            OpenController(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto found = controllers_.find(event.cbutton.which);
            const auto button = GamepadButtonFromSdl(event.cbutton.button);
            if (found == controllers_.end() || !button) return true;
            if (Gamepad* pad = devices.gamepads.Find(found->second.gamepadId))
                pad->button(*button).Set(event.type == SDL_CONTROLLERBUTTONDOWN, now);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto found = controllers_.find(event.caxis.which);
            const auto axis = GamepadAxisFromSdl(event.caxis.axis);
            if (found == controllers_.end() || !axis) return true;
            // The clamp matters for -32768, which would otherwise come out slightly below -1.
            float value = std::clamp(static_cast<float>(event.caxis.value) / kAxisRange, -1.0f, 1.0f);
            // SDL's sticks point down for positive y; ours point up.
            if (*axis == GamepadAxis::LeftStickY || *axis == GamepadAxis::RightStickY) value = -value;
            if (Gamepad* pad = devices.gamepads.Find(found->second.gamepadId))
                pad->axis(*axis).Set(value, now);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine::window
