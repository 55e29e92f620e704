#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

// A sprite bar that grows in `count` steps: its x scale is the progress rounded up to a step.
class ProgressBarSprite : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> fillBar;
    int32_t count = 1;
    float minScale = 0.0f;
    float maxScale = 1.0f;

    void UpdateView(float progress);
    float deltaScale() const { return deltaScale_; }
    float onePart() const { return onePart_; }

protected:
    void Awake() override;

private:
    float deltaScale_ = 1.0f;
    float onePart_ = 1.0f;
};
