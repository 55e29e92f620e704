/*
 * Drives the loading screen's opacity and its progress bar. SetProgress never lowers the bar, so a
 * fresh start writes zero to the field directly. The fades share one routine handle, and each new
 * show or fade stops the one before.
 */
#include "game/ui/LoadingCanvas.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/tasks/Waits.hpp"

void LoadingCanvas::SetVisible(bool visible) {
    StopRoutine(fade_);
    ShowCanvas(visible);
    SetAlpha(visible ? 1.0f : 0.0f);
    if (visible) {
        _uiProgress = 0.0f;
        SetProgress(0.0f);
    }
    if (_progressText) _progressText->gameObject().SetActive(false);
}

void LoadingCanvas::SetProgress(float progress) {
    // At 0.4, a call with 0.2 leaves 0.4, so real and simulated progress can mix without the bar
    // jumping back.
    _uiProgress = std::clamp(std::max(progress, _uiProgress), 0.0f, kMaxProgress);
    UpdateProgressSliderValue();
}

void LoadingCanvas::SetText(std::string text) {
    text_ = std::move(text);
    if (_adviceText) _adviceText->SetText(text_);
}

void LoadingCanvas::UpdateProgressSliderValue() {
    if (_progressSlider) _progressSlider->SetValueWithoutNotify(_uiProgress);
}

void LoadingCanvas::UpdateTextProgress() {
    if (_progressText)
        _progressText->SetText(std::to_string(static_cast<int>(_uiProgress * 100.0f)) + " / 100");
}

engine::RoutineHandle LoadingCanvas::FadeIn() {
    StopRoutine(fade_);
    _uiProgress = 0.0f;
    UpdateProgressSliderValue();
    SetAlpha(0.0f);
    ShowCanvas(true);
    fade_ = StartRoutine(Fade(0.0f, 1.0f));
    return fade_;
}

void LoadingCanvas::FadeOut() {
    StopRoutine(fade_);
    SetAlpha(1.0f);
    fade_ = StartRoutine(Fade(1.0f, 0.0f));
}

void LoadingCanvas::Update() {
    // The speed is in percent per second: 5 adds 0.05 each second.
    SetProgress(_uiProgress +
                fakeProgressBarSpeedInPercents / 100.0f * engine::App::Current().time().deltaTime());
}

engine::Routine LoadingCanvas::Fade(float from, float to) {
    const engine::Time& time = engine::App::Current().time();
    // Unscaled time keeps the fade moving while the game's time scale is zero.
    for (float elapsed = 0.0f; elapsed < kFadeSeconds; elapsed += time.unscaledDeltaTime()) {
        SetAlpha(from + (to - from) * (elapsed / kFadeSeconds));
        co_await engine::WaitForNextFrame();
    }
    // The loop stops short of the end value, so it is set exactly here.
    SetAlpha(to);
    if (to == 0.0f) {
        ShowCanvas(false);
    } else {
        // Drops what Update added during the fade-in.
        _uiProgress = 0.0f;
        UpdateProgressSliderValue();
    }
}

void LoadingCanvas::ShowCanvas(bool shown) {
    visible_ = shown;
    if (_canvas) _canvas->SetActive(shown);
}

void LoadingCanvas::SetAlpha(float alpha) {
    alpha_ = alpha;
    if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}
