#pragma once

#include "engine/core/Object.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/items/ItemPickable.hpp"

// A ripe coconut dropped by a palm: one closed coconut, picked up like any item; it stops where it
// lands on the raft.
class CoconutReady : public ItemPickable {
public:
    engine::Ref<engine::Rigidbody> rb;

protected:
    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};
