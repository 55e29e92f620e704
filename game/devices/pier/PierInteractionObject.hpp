#pragma once

#include "engine/core/Transform.hpp"
#include "game/devices/InteractionObject.hpp"

// The pier's gate. Its use comes with the pier's devices; the pier turns it to the angle of its
// state at once.
class PierInteractionObject : public InteractionObject {
public:
    float openYaw = 90.0f;
    float closedYaw = 0.0f;

    void UpdateRotateDoor(bool open) {
        engine::Vector3 euler = transform().localEulerAngles();
        euler.y = open ? openYaw : closedYaw;
        transform().SetLocalEulerAngles(euler);
    }
};
