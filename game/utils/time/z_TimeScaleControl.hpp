#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/input/KeyCode.hpp"
#include "engine/ui/ImmediateGui.hpp"

// Changes the engine's time scale from the keypad: boost while held, step down and up (ten steps
// with Control), reset, and pause or resume. Sets the scale back to 1 when destroyed. Only in
// development builds: elsewhere it switches itself off and never touches the scale.
class z_TimeScaleControl : public engine::ui::GuiBehaviour {
public:
    // What the component shows on screen: "<scale>x - <time>" while `showOnScreen` is set and the
    // scale is not 1; nothing otherwise.
    std::optional<std::string> ScreenText() const;

    engine::KeyCode minusKeyCode = engine::KeyCode::Keypad7;
    engine::KeyCode pauseKeyCode = engine::KeyCode::Keypad8;
    engine::KeyCode plusKeyCode = engine::KeyCode::Keypad9;
    float prevTimeScale = 1.0f;
    engine::KeyCode resetKeyCode = engine::KeyCode::Keypad6;
    engine::KeyCode boostKeyCode = engine::KeyCode::Keypad4;
    float step = 0.1f;
    float boostValue = 10.0f;
    bool setStartTimeScale = false;
    float startTimeScale = 1.0f;
    bool showOnScreen = false;
    int32_t fontSize = 32;
    bool boostEnabled = false;

protected:
    void Awake() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;
};
