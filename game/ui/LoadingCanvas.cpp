#include "game/ui/LoadingCanvas.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/tasks/Waits.hpp"

void LoadingCanvas::SetVisible(bool visible) {
    StopRoutine(fade_);
    visible_ = visible;
    alpha_ = visible ? 1.0f : 0.0f;
    if (visible) progress_ = 0.0f;
}

void LoadingCanvas::SetProgress(float progress) {
    progress_ = std::clamp(std::max(progress, progress_), 0.0f, 0.99f);
}

engine::RoutineHandle LoadingCanvas::FadeIn() {
    StopRoutine(fade_);
    visible_ = true;
    fade_ = StartRoutine(Fade(alpha_, 1.0f));
    return fade_;
}

void LoadingCanvas::FadeOut() {
    StopRoutine(fade_);
    fade_ = StartRoutine(Fade(alpha_, 0.0f));
}

engine::Routine LoadingCanvas::Fade(float from, float to) {
    const engine::Time& time = engine::App::Current().time();
    for (float elapsed = 0.0f; elapsed < kFadeSeconds; elapsed += time.unscaledDeltaTime()) {
        alpha_ = from + (to - from) * (elapsed / kFadeSeconds);
        co_await engine::WaitForNextFrame();
    }
    alpha_ = to;
    if (to == 0.0f) visible_ = false;
}
