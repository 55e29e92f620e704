#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"

class ArmsAnimator;
class Player;

// A food or healing item shown in the player's hand while it is eaten or used. The kinds differ
// in the arms' pose while eating, which each one sets in its begin step.
class BaseFoodHandItem : public engine::Behaviour {
public:
    engine::Ref<::Player> owner;                                    // found among the parents
    std::vector<engine::Ref<engine::SceneObject>> activateObjects;  // shown with the view
    int32_t lastSelectedItem = 0;                                   // the arms' item type before eating
    bool initialized = false;

    // Finds its player when it has none yet.
    void Initialize();
    // Initializes when needed; on the local player remembers the held pose and marks the eating.
    virtual void OnBeginEatAnimation();
    // Hides the view; on the local player restores the pose and claims the food.
    virtual void OnEndEatAnimation();
    // Shows the view and its objects.
    void OnActivate();

protected:
    // The owner's arms; none without an owner or arms.
    ArmsAnimator* Arms() const;
};
