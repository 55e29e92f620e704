#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Gamepad.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/input/Keyboard.hpp"
#include "engine/input/Mouse.hpp"
#include "engine/input/Touches.hpp"

namespace engine {

// The current app's input devices. An input source (ScriptedInput now, the window later) writes
// into them; everything else reads them through Input.
struct InputDevices {
    Keyboard keyboard;
    Mouse mouse;
    Gamepads gamepads;
    Touches touches;
    // Set by a game that shows touch controls: a window's mouse drag then also acts as finger 0.
    bool mouseActsAsTouch = false;

    static InputDevices& Current();
};

// Direct reads of the current app's devices for the frame that is running.
class Input {
public:
    // Mouse keys read the mouse buttons.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    // A key or mouse button went down this frame.
    static bool anyKeyDown();
    // Characters typed since the previous frame, UTF-8.
    static std::string inputString();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    // "Mouse X", "Mouse Y" (motion) and "Mouse ScrollWheel"; the key axes "Horizontal" (A and D,
    // the left and right arrows), "Vertical" (S and W, the down and up arrows) and "UpDown" (Q and
    // E), -1 while a negative key is held, 1 while a positive one is, 0 for both or none; other
    // names read 0.
    static float GetAxis(std::string_view name);

    static std::vector<Touch> touches();
    static int touchCount() { return static_cast<int>(touches().size()); }

    static CursorLockMode cursorLockState();
    static void SetCursorLockState(CursorLockMode mode);
    static bool cursorVisible();
    static void SetCursorVisible(bool visible);

    static int32_t frame();
};

}  // namespace engine
