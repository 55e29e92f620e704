/*
 * Polls the keypad each frame and writes the engine's time scale from it. Boost is applied first,
 * then steps, reset and pause, each working on the scale the one before it left. The screen text
 * only reads the scale.
 */
#include "game/utils/time/z_TimeScaleControl.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/input/Input.hpp"
#include "game/utils/legacy/NumberText.hpp"

using engine::Input;

namespace {

bool DevelopmentBuild() {
    return engine::App::Current().application().isDevelopmentBuild;
}

}  // namespace

void z_TimeScaleControl::Awake() {
    if (!DevelopmentBuild()) SetEnabled(false);
}

void z_TimeScaleControl::Update() {
    if (!DevelopmentBuild()) return;
    engine::Time& clock = engine::CurrentTime();
    // The boost is set again in every frame the key is held, so a step made meanwhile lasts until
    // the next frame. Release gives 1, not the scale from before the boost.
    if (Input::GetKey(boostKeyCode)) {
        boostEnabled = true;
        clock.SetTimeScale(boostValue);
    } else if (boostEnabled) {
        boostEnabled = false;
        clock.SetTimeScale(1.0f);
    }
    const bool control =
        Input::GetKey(engine::KeyCode::LeftControl) || Input::GetKey(engine::KeyCode::RightControl);
    const float change = (control ? 10.0f : 1.0f) * step;
    // Stops at 0: a scale of 0.05 less 0.1 becomes 0.
    if (Input::GetKeyDown(minusKeyCode)) clock.SetTimeScale(std::max(clock.timeScale() - change, 0.0f));
    if (Input::GetKeyDown(plusKeyCode)) clock.SetTimeScale(clock.timeScale() + change);
    if (Input::GetKeyDown(resetKeyCode)) clock.SetTimeScale(1.0f);
    if (Input::GetKeyDown(pauseKeyCode)) {
        // A tolerance, since repeated float steps may leave a scale just above 0. Pausing at 2
        // stores 2 and sets 0; the next press restores 2.
        if (clock.timeScale() < 0.001f) {
            clock.SetTimeScale(prevTimeScale);
        } else {
            prevTimeScale = clock.timeScale();
            clock.SetTimeScale(0.0f);
        }
    }
}

std::optional<std::string> z_TimeScaleControl::ScreenText() const {
    const engine::Time& clock = engine::CurrentTime();
    if (!showOnScreen || clock.timeScale() == 1.0f) return std::nullopt;
    return number_text::Fixed(clock.timeScale(), 2) + "x - " + number_text::Fixed(clock.time(), 2);
}

void z_TimeScaleControl::OnGUI() {
    if (const std::optional<std::string> text = ScreenText()) engine::ui::Gui::Label(*text);
}

void z_TimeScaleControl::OnDestroy() {
    if (DevelopmentBuild()) engine::CurrentTime().SetTimeScale(1.0f);
}
