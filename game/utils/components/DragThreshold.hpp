#pragma once

#include "engine/core/Component.hpp"

// Scales the current event system's drag threshold t by the screen's density when created:
// min(max(t, whole part of dpi × t / 160), 10).
class DragThreshold : public engine::Behaviour {
public:
    // The threshold for a density; 0 dots per inch keeps t up to 10.
    static int Scaled(int threshold, float dpi);

protected:
    // Logs an error when there is no current event system.
    void Awake() override;
};
