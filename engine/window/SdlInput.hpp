#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <memory>

#include "engine/math/Vector.hpp"

namespace engine::window {

class Window;

// Feeds SDL's keyboard, text, mouse, touch and game-controller events into the current app's input
// devices, as the scripted input source does in tests. Controllers are opened when they are plugged
// in (and when they were there at the start) and closed when they go.
class SdlInput {
public:
    explicit SdlInput(const Window& window);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // True when the event was an input event.
    bool Handle(const SDL_Event& event);

private:
    struct Controller {
        SDL_GameController* handle = nullptr;
        int32_t gamepadId = 0;
    };

    // A point in window coordinates (origin top left) in screen pixels (origin bottom left).
    Vector2 ToScreen(float x, float y) const;
    Vector2 Centre() const;
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID instance);
    int32_t FingerId(SDL_FingerID finger, bool landing);

    const Window& window_;
    std::map<SDL_JoystickID, Controller> controllers_;
    std::map<SDL_FingerID, int32_t> fingers_;
    bool mouseTouching_ = false;
};

}  // namespace engine::window
