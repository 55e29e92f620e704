#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

// The smelter crucible's two lava layers: the first rises and grows to full size during the first
// half of a smelt, the second during the second half.
class SmelterLavaAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _lava1;
    engine::Ref<engine::Transform> _lava2;
    float _lava1StartScale = 0.88764f;
    float _lava1YStart = 0.38f;
    float _lava1YEnd = 0.456f;
    float _lava2StartScale = 0.784548f;
    float _lava2YStart = 0.38f;
    float _lava2YEnd = 0.456f;

    // Progress from 0 to 1; values outside act as the nearest bound.
    void UpdateProgress(float progress);
    void EnableLava() { SetShown(true); }
    void DisableLava() { SetShown(false); }

private:
    void SetShown(bool shown);
};
