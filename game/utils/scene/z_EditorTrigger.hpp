#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"

// Reports the colliders inside the volume of `source`'s first collider (a box or a sphere) to
// `source`'s object through the engine's trigger enter and exit moments, as a real trigger would.
class z_EditorTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> source;
    // In the order they entered.
    std::vector<engine::Ref<engine::Collider>> currentColliders;

protected:
    void OnEnable() override { currentColliders.clear(); }
    void Update() override;

private:
    std::vector<engine::Collider*> Overlaps() const;
};
