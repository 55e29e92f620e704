#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

namespace Torvane::UI {

// An edge indicator of the HUD. While shown with a target it slides along the screen's width
// towards the target's place, kept a tenth of the width inside the edges.
class BaseIndicatorUI : public engine::Behaviour {
public:
    static constexpr float kEdgeMargin = 0.1f;    // of the screen width
    static constexpr float kFollowShare = 0.75f;  // of the way to the goal, each frame

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> target;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool active);

    // Where on the screen's width an indicator for a target projected to `screen` (pixels, z the
    // depth in front of the camera) heads.
    static float GoalX(const engine::Vector3& screen, float screenWidth);

protected:
    void Update() override;

private:
    bool isActive = true;
};

}  // namespace Torvane::UI
