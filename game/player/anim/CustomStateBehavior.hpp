#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/items/ItemType.hpp"
#include "game/player/anim/DovoStateBehaviour.hpp"

namespace Torvane::Animations {

enum class ActionAnimationType {
    None = 0,
    EatBegin = 1,
    EatDrinkSound = 2,
    EatEnd = 3,
    Blocker = 4,
    CanUse = 5,
    UseEnd = 6,
    UnBlocker = 7,
    ToggleWater = 8,
    SetHand = 9,
    TakeFish = 10,
    TakeFishEnd = 11,
    CanTake = 12,
    TakeEnd = 13,
    SpearAttack = 14,
};

// One action at a point of a state's normalized time.
struct CustomAnimationEvent {
    float normalizedTime = 0.0f;
    bool isFired = false;
    std::function<void()> action{};  // kept for the editor; never invoked
    ActionAnimationType actionType = ActionAnimationType::None;
    ItemType itemTypeParam = ItemType::None;
    bool booleanParam = false;

    // Marks the event fired and runs its action for the player (null: only the bucket's water).
    void Execute(engine::Animator& animator, Player* player);
};

// Fires its events as the state's time passes them: once per loop in a looping state, once per
// play otherwise, and every event still due when a non-looping state is left early.
class CustomStateBehavior : public DovoStateBehaviour {
public:
    CustomStateBehavior() = default;
    explicit CustomStateBehavior(std::vector<CustomAnimationEvent> events) : events(std::move(events)) {}

    std::vector<CustomAnimationEvent> events;
    float loopNormalizedTime = 0.0f;
    int32_t lastLoopIndex = 0;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int32_t layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int32_t layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int32_t layer) override;
};

}  // namespace Torvane::Animations
