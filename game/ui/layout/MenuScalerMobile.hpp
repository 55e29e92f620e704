#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/CanvasScaler.hpp"

// Scales its canvas by the height on screens twice as wide as high or wider, else by the width,
// following the saved resolution and every resolution the player picks.
class MenuScalerMobile : public engine::Behaviour {
public:
    static constexpr float kWideRatio = 2.0f;

    engine::Ref<engine::ui::CanvasScaler> canvasScaler;
    int32_t resolutionX = 0;
    int32_t resolutionY = 0;

    void OnResolutionChanged(float width, float height) { UpdateMatch(width, height); }
    // A size without height leaves the match as it is.
    void UpdateMatch(float width, float height);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
