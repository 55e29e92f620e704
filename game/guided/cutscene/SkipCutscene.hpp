#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace Torvane::UI::Cutscene {

// The bar that skips the cutscene when the skip is held until it fills; it drains when let go and
// goes for good once the timeline is past `disableAfterTime` with the bar empty. The remote switch
// "skipCutscene" skips at once, two frames in.
class SkipCutscene : public engine::Behaviour {
public:
    static constexpr int kFramesBeforeRemoteSkip = 2;

    float disableAfterTime = 3.5f;
    engine::Ref<engine::ui::Text> skipDescription;
    engine::Ref<engine::ui::Slider> skipSlider;
    float speedIncresed = 0.25f;
    float speedDecreased = 0.25f;
    bool isActive = false;
    float progress = 0.0f;

    // The localized "Cutscene/Skip/Mobile".
    static std::string GetTextForSkip();

protected:
    void Start() override;
    void Update() override;

private:
    // The on-screen Cancel button, the Escape key or the gamepad's cancel.
    static bool SkipHeld();
    void Skip();
    // The remote switch's skip, behind the loading screen.
    void SkipNow();
    void SetProgress(float value);

    int64_t startFrame_ = 0;
    bool remoteChecked_ = false;
};

}  // namespace Torvane::UI::Cutscene
