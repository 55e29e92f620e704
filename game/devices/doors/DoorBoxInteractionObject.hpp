#pragma once

#include "engine/core/Transform.hpp"
#include "game/devices/InteractionObject.hpp"

// The swinging leaf of the metal and the wood door. Its use comes with the doors; a build, load or
// removal of its piece closes it at once.
class DoorBoxInteractionObject : public InteractionObject {
public:
    static constexpr float kClosedYaw = 90.0f;

    bool closed = true;

    bool IsOpening() const { return opening_; }
    bool IsClosing() const { return closing_; }

    // The closed pose at once.
    void Reset() {
        opening_ = false;
        closing_ = true;
        closed = true;
        engine::Vector3 euler = transform().localEulerAngles();
        euler.y = kClosedYaw;
        transform().SetLocalEulerAngles(euler);
    }

private:
    bool opening_ = false;
    bool closing_ = false;
};
