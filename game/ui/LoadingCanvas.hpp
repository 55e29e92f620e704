#pragma once

#include <string>

#include "engine/tasks/Routine.hpp"
#include "game/utils/singletons/Singleton.hpp"

// The loading screen, kept across scene loads: a bar that only moves forward, a text and a fade.
class LoadingCanvas : public Torvane::Utils::Singleton<LoadingCanvas> {
public:
    static constexpr float kFadeSeconds = 0.5f;

    // Showing resets the progress to 0.
    void SetVisible(bool visible);
    // The bar moves forward only: max(new, shown), within 0 to 0.99.
    void SetProgress(float progress);
    void SetText(std::string text) { text_ = std::move(text); }
    // Shows the screen and fades it in; the handle ends with the fade.
    engine::RoutineHandle FadeIn();
    // Fades the screen out, then hides it.
    void FadeOut();

    bool visible() const { return visible_; }
    float progress() const { return progress_; }
    float alpha() const { return alpha_; }
    const std::string& text() const { return text_; }

private:
    engine::Routine Fade(float from, float to);

    bool visible_ = false;
    float progress_ = 0.0f;
    float alpha_ = 0.0f;
    std::string text_;
    engine::RoutineHandle fade_;
};
