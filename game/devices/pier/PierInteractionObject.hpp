#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/devices/InteractionObject.hpp"

namespace Torvane::Building {
class PierBaseBuilding;
}

// The pier's gate: each use, replayed on every peer, opens or closes its hinged part.
class PierInteractionObject : public InteractionObject {
public:
    static constexpr float kTurnSeconds = 1.0f;

    engine::Ref<Torvane::Building::PierBaseBuilding> _pierBaseBuilding;
    engine::Ref<engine::Transform> rotateTransform;
    // Degrees about the hinged part's local x axis.
    float closeXRot = 0.0f;
    float openXRot = 90.0f;

    // The hinged part at once at the angle of the pier's state, its y and z angles kept.
    void UpdateRotateDoor();
    void Interact(Player& instigator, bool forceAction) override;

protected:
    void Start() override { UpdateRotateDoor(); }

private:
    engine::Vector3 AngleOf(bool open) const;
};
