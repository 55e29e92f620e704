#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Bounds.hpp"
#include "engine/physics/Collider.hpp"
#include "game/customization/CustomizationItem.hpp"

namespace Torvane {

// The first-person models of one customization item, with the controller and collider it changes.
struct CustomizationActivatorData {
    CustomizationItem customizationItem{};
    std::vector<engine::Ref<engine::SceneObject>> handsObj{};
    bool _overrideColliderSize = false;
    engine::Ref<engine::Collider> _collider{};
    engine::Bounds _boundsOverride{};
    engine::Bounds _prevBounds{};
    bool _overrideAnimator = false;
    engine::Ref<engine::Animator> _playerAnimator{};
    std::shared_ptr<const engine::AnimatorController> _overriderAnimator{};
    std::shared_ptr<const engine::AnimatorController> _sourceAnimatorController{};

    // The item's controller while on, the source controller while off.
    void OverrideAnimator(bool on);
    // Records the collider's present bounds when the item turns on; the size itself stays.
    void OverrideColliderBounds(bool on);
};

// Switches between the default models and those of one customization item.
struct CustomizationModelActivator {
    std::vector<engine::Ref<engine::SceneObject>> defaultHandObj{};
    std::vector<CustomizationActivatorData> handsCustomizations{};

    bool ContainsItem(std::string_view itemId) const;
    void SetVisibleDefault(bool visible);
    // Every item's models hidden and its overrides off.
    void DisableAllItemObjs();
    void DeactivateAll();
    // The models of every entry with the id, or the defaults when no entry has it.
    void Activate(std::string_view itemId);
};

}  // namespace Torvane
