#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"

class Player;

// A food or healing item shown in the player's hand while it is eaten or used.
class HandFoodItem : public engine::Behaviour {
public:
    engine::Ref<::Player> owner;

    // The eat gesture reaches the frame where the item shows in the hand, then its end.
    virtual void OnActivate() { gameObject().SetActive(true); }
    virtual void OnEndEatAnimation() { gameObject().SetActive(false); }
};
