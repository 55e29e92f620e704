#pragma once

#include "engine/net/NetworkTransformView.hpp"

// The smoothed position stream of a floating object, on the standard transform view.
class SmoothPositionView : public engine::NetworkTransformView {
public:
    bool SendValueByTime = true;  // the owner sends on its timer
    float MaxDeltaSpeed = 0.0f;   // the smoothing's speed limit

    // Stops streaming and smoothing.
    void DisableSync() { SetEnabled(false); }
};
