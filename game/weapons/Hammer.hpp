#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/weapons/BaseWeapon.hpp"

namespace Torvane::Weapons {

// The building tool, shown with its normal or its durable model; building itself is the player's
// build mode.
class Hammer : public PlayerBaseWeapon {
public:
    static constexpr const char* IdJobDeactivateDelay = "AwaitAnimationHammerDeactivate";
    static constexpr float kDeactivateDelay = 3.0f;

    engine::Ref<engine::SceneObject> hammer;
    engine::Ref<engine::SceneObject> strongHammer;

    // Takes the model of the active cell's hammer and cancels a pending delayed deactivation.
    void OnActivate() override;
    void OnDeactivate() override;
    // A hammer that just broke stays in the hand until its animation has played out.
    void DeactivateAfterDelay();
};

}  // namespace Torvane::Weapons
