#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/utils/components/EditorEvent.hpp"

// Raises its event every frame its condition holds (or, with `invert`, fails) while it is
// enabled; `disableAfterCondition` stops it after the first time.
class z_BaseConditionTrigger : public engine::Behaviour {
public:
    virtual bool CheckCondition() = 0;

    EditorEvent onCondition;
    bool invert = false;
    bool disableAfterCondition = false;

protected:
    void Update() override;
};

// True while some child is active in the hierarchy.
class z_NoChildrenConditionTrigger : public z_BaseConditionTrigger {
public:
    bool CheckCondition() override;
};

// True while this component is not active and enabled, which its checks never see, so it fires
// only with `invert`.
class z_DisableConditionTrigger : public z_BaseConditionTrigger {
public:
    bool CheckCondition() override { return !isActiveAndEnabled(); }
};

// True while the two points are at most `maxDistance` apart.
class z_MaxDistanceConditionTrigger : public z_BaseConditionTrigger {
public:
    bool CheckCondition() override;

    engine::Ref<engine::Transform> point1;
    engine::Ref<engine::Transform> point2;
    float maxDistance = 1.0f;
};
