#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"

class Player;

// A food or healing item shown in the player's hand while it is eaten or used. The views differ
// only in the arms' pose while eating, `eatAnimType`.
class HandFoodItem : public engine::Behaviour {
public:
    engine::Ref<::Player> owner;
    int32_t eatAnimType = 0;
    std::vector<engine::Ref<engine::SceneObject>> activateObjects;  // shown with the view
    int32_t lastSelectedItem = 0;                                   // the arms' item type before eating
    bool initialized = false;

    // Finds its player when it has none yet.
    void Initialize();
    // Starts the eating animation; on the local player it remembers the held pose.
    void OnBeginEatAnimation();
    // Hides the view; on the local player restores the pose and claims the food.
    void OnEndEatAnimation();
    // Shows the view and its objects.
    void OnActivate();
};
