#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "game/items/ItemType.hpp"

class FishMovementZone;

#define AQUARIUM_FISH_AI_STATES(X) \
    X(None, 0)                     \
    X(Idle, 1)                     \
    X(Movement, 2)
DRIFTWOOD_ENUM(AquariumFishAIState, int32_t, AQUARIUM_FISH_AI_STATES)
#undef AQUARIUM_FISH_AI_STATES

namespace Torvane::Building {

// One aquarium fish: it idles about its place or swims to a random point of its zone.
class AquariumFishAI : public engine::Behaviour {
public:
    ItemType fishType = ItemType::None;
    AquariumFishAIState State = AquariumFishAIState::None;
    engine::Vector3 target{0.0f};
    engine::Quaternion targetRotation = engine::kIdentityRotation;
    float rotationSpeed = 2.0f;
    float movementSpeed = 0.0f;
    float timeInState = 0.0f;
    float distance = 0.0f;  // squared distance to the target when a movement started
    engine::Ref<FishMovementZone> _fishMovementZone;

    void SetZone(FishMovementZone* zone);
    void ChangeRandomState();
    void ChangeState(AquariumFishAIState next);
    // A new random place and target in the zone and a new random state.
    void ResetPosition();

protected:
    void Update() override;
};

}  // namespace Torvane::Building
