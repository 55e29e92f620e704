#pragma once

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "game/guided/cutscene/BaseQTE.hpp"

namespace Torvane::UI::Cutscene {

// A quick-time event filled by pressing jump: each press adds to the gauge, which drains by itself;
// the eyelids open with it, and a full gauge ends the event. With `skip` it fills by itself.
class GaugeQTE : public BaseQTE {
public:
    bool isActive = false;
    engine::Ref<engine::ui::Slider> forceSlider;
    // The eyelid images.
    std::vector<engine::Ref<engine::ui::RectTransform>> eyes;
    engine::Ref<engine::ui::RectTransform> midEye;
    float beginMidSizeDelta = 0.0f;
    float endMidSizeDelta = 2500.0f;
    float beginImageSizeY = 128.0f;
    float endImageSize = 564.0f;
    float totalForce = 1.0f;
    float speedDecreased = 0.05f;
    float increamentPerClick = 0.2f;
    float increamentPerClickWhenSkipPerSecond = 1.0f;
    float currentForce = 0.0f;

protected:
    // The gauge's frame; true when it filled and ended the event.
    bool StepGauge();
    // The gauge empty, its slider's maximum the total and shown unless skipping.
    void ResetGauge();
    void ShowSlider(bool shown);
    static bool JumpWentDown();
    float MidHeight() const;
    void SetMidHeight(float height);
    void SetEyeHeights(float height);
};

// The eyes opening: a 3 s opening the first press cuts short, then the gauge.
class EyeQTE : public GaugeQTE {
public:
    engine::Tween fadeEyeOpenTween;
    bool isActiveInteractive = false;

    void Begin() override;
    void End() override;

protected:
    void Update() override;

private:
    void BecomeInteractive();
};

}  // namespace Torvane::UI::Cutscene

// The faint: the timeline stops while the eyes shut and half open again, then the gauge.
class FaintQTE : public Torvane::UI::Cutscene::GaugeQTE {
public:
    bool jumpTimelineBefore = false;
    float jumpingTimeBefore = 54.0f;

    void Begin() override;
    void End() override;

protected:
    void Update() override;
};
