#pragma once

#include "engine/core/Component.hpp"

// Keeps the canvas group of its object non-interactable until an engine time, then lets it be
// interactable again on every later frame.
class ui_InteractionBlocker : public engine::Behaviour {
public:
    // Engine time in seconds until which interaction stays off; 0 when not blocking.
    float unblockTime = 0.0f;

    // Blocks for `time` seconds from now; a later call replaces the end time.
    void DisableInteraction(float time);
    void EnableInteraction();

protected:
    void Update() override;
};
