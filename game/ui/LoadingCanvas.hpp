#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/utils/singletons/Singleton.hpp"

// The loading screen, kept across scene loads: a bar that only moves forward and creeps on by
// itself, an advice or loading-step text and a fade. Its scene objects are optional.
class LoadingCanvas : public Torvane::Utils::Singleton<LoadingCanvas> {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kMaxProgress = 0.99f;

    engine::Ref<engine::ui::Text> _adviceText;
    engine::Ref<engine::ui::Text> _progressText;  // kept hidden
    engine::Ref<engine::SceneObject> _canvas;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::Slider> _progressSlider;
    float fakeProgressBarSpeedInPercents = 1.0f;  // of the bar per second

    // Showing resets the progress to 0.
    void SetVisible(bool visible);
    // The bar moves forward only: max(new, shown), within 0 to 0.99.
    void SetProgress(float progress);
    void SetText(std::string text);
    // Fades the screen in from transparent, the progress at 0 at its start and end; the handle
    // ends with the fade.
    engine::RoutineHandle FadeIn();
    // Fades the screen out from opaque, then hides it.
    void FadeOut();
    void UpdateProgressSliderValue();
    // "{0} / 100" with the whole percent.
    void UpdateTextProgress();

    bool visible() const { return visible_; }
    float progress() const { return _uiProgress; }
    float alpha() const { return alpha_; }
    const std::string& text() const { return text_; }

protected:
    void Update() override;

private:
    engine::Routine Fade(float from, float to);
    void ShowCanvas(bool shown);
    void SetAlpha(float alpha);

    bool visible_ = false;
    float _uiProgress = 0.0f;
    float alpha_ = 0.0f;
    std::string text_;
    engine::RoutineHandle fade_;
};
