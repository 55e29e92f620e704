#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/tween/Ease.hpp"
#include "game/devices/InteractionObject.hpp"

// The globe's use point: each use spins the globe by 180 to 359 degrees more, from where it stands.
class GlobusDecorInteraction : public InteractionObject {
public:
    engine::Ref<engine::Transform> rotateTransform;
    float speed = 10.0f;  // degrees per second
    engine::Ease easeType = engine::Ease::OutQuad;

    void Interact(Player& instigator, bool forceAction) override;
    void RotateGlobe();
};
