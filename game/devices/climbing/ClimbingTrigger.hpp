#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class BoxCollider;
}
class FirstPersonController;

// A ladder's climbing zone: a player who enters climbs until leaving it or the ladder goes.
class ClimbingTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::BoxCollider> boxCollider;
    std::vector<engine::Ref<FirstPersonController>> playersOnLadder;  // each controller once

    // Every listed controller climbs, or stops climbing.
    void UpdatePlayersClimbing(bool value);
    // Everyone inside stops climbing and the zone forgets them.
    void OnRemoveLadder();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Awake() override { playersOnLadder.reserve(5); }
};
