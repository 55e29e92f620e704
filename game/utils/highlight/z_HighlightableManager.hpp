#pragma once

#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/render/Camera.hpp"
#include "game/utils/highlight/i_Highlightable.hpp"
#include "game/utils/singletons/z_Singleton.hpp"
#include "game/utils/variables/z_ReactiveProperty.hpp"

// Casts one ray a frame, from the pointer through `camera` or along this object's forward
// direction, and tells what it hits that it is highlighted, stays so, or is left.
class z_HighlightableManager : public z_Singleton<z_HighlightableManager> {
public:
    float maxDistance = 10.0f;
    engine::LayerMask layerMask;
    engine::QueryTriggerInteraction triggerInteraction = engine::QueryTriggerInteraction::Ignore;
    bool useMousePosition = false;
    engine::Ref<engine::Camera> camera;
    z_ReactiveProperty<i_Highlightable*> currentHighlightable;
    engine::Ref<engine::Collider> currentCollider;

    void HighlightStep();

protected:
    void Start() override;
    void Update() override { HighlightStep(); }
};
