/*
 * Runs timed gesture events while an animator state plays. Entering fires the events due at time
 * zero, updates fire those the clock has passed, and leaving a non-looping state fires the rest.
 * Each event's isFired flag is shared by the three callbacks and keeps it from running twice; a
 * new loop or an exit clears it. Execute then sends the action to the owner's arms animator,
 * interactions or UI, or to a bucket on the animator's own object.
 */
#include "game/player/anim/CustomStateBehavior.hpp"

#include <cmath>
#include <limits>

#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace Torvane::Animations {
namespace {

// The loop a normalized time lies in; an unbounded time counts as the smallest loop.
int32_t LoopIndex(float normalizedTime) {
    // Converting a NaN, an infinity or a value outside the int32 range is undefined in C++, so
    // these are caught before the cast.
    if (!std::isfinite(normalizedTime) || std::abs(normalizedTime) >= 2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(normalizedTime);
}

// Whether the animator is the local player's body animator, through which its gestures never act.
bool IsLocalBodyAnimator(const engine::Animator& animator, Player& player) {
    // Without an arms animator nothing can be told apart, so the answer is no.
    if (!player.IsLocal() || !player.armsAnimator) return false;
    ArmsAnimator& arms = *player.armsAnimator;
    // When one animator serves as both body and first-person animator it does not count as the
    // body, so its gestures still act.
    return arms.ThirdPersonAnimator() == &animator && arms.firstPersonAnimator.get() != &animator;
}

}  // namespace

void CustomAnimationEvent::Execute(engine::Animator& animator, Player* player) {
    // Set before the early returns, so an event skipped for the local body or for lack of a player
    // still counts as fired and is not tried again on the next update.
    isFired = true;
    if (player && IsLocalBodyAnimator(animator, *player)) return;
    // Handled ahead of the player check because the bucket comes from the animator's object and
    // needs no owner.
    if (actionType == ActionAnimationType::ToggleWater)
        if (Bucket* bucket = animator.GetComponent<Bucket>()) bucket->ToggleWater(booleanParam);
    if (!player || !player->armsAnimator) return;
    ArmsAnimator& arms = *player->armsAnimator;
    switch (actionType) {
        case ActionAnimationType::EatBegin:
            arms.EatBegin(itemTypeParam);
            break;
        case ActionAnimationType::EatDrinkSound:
            arms.EatDrinkSound(itemTypeParam);
            break;
        case ActionAnimationType::EatEnd:
            arms.EatEnd(itemTypeParam);
            break;
        case ActionAnimationType::Blocker:
            arms.Blocker();
            break;
        case ActionAnimationType::CanUse:
            arms.CanUse();
            break;
        case ActionAnimationType::UseEnd:
            arms.UseEnd();
            break;
        case ActionAnimationType::UnBlocker:
            if (BaseUIManager* ui = BaseUIManager::Instance()) ui->SetCanUseInventory(true);
            break;
        case ActionAnimationType::SetHand:
            if (booleanParam)
                arms.SetHandRight();
            else
                arms.SetHandLeft();
            break;
        case ActionAnimationType::CanTake:
            arms.CanTake();
            break;
        case ActionAnimationType::TakeEnd:
            arms.TakeEnd();
            break;
        case ActionAnimationType::SpearAttack:
            if (player->Interactions) player->Interactions->Attack();
            break;
        // None, TakeFish and TakeFishEnd have no action here; ToggleWater was dealt with above.
        default:
            break;
    }
}

void CustomStateBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                       int32_t) {
    Player* owner = GetPlayerOwner(animator);
    for (CustomAnimationEvent& event : events)
        if (!event.isFired && event.normalizedTime <= 0.0f) event.Execute(animator, owner);
}

void CustomStateBehavior::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                        int32_t) {
    Player* owner = GetPlayerOwner(animator);
    if (!state.loop) {
        for (CustomAnimationEvent& event : events)
            if (!event.isFired && event.normalizedTime <= state.normalizedTime)
                event.Execute(animator, owner);
        return;
    }
    // A time of 2.75 gives loop 2 and a position of 0.75, so an event at 0.5 is due and one at 0.9
    // waits.
    const int32_t loopIndex = LoopIndex(state.normalizedTime);
    loopNormalizedTime = state.normalizedTime - static_cast<float>(loopIndex);
    for (CustomAnimationEvent& event : events) {
        // Rearming comes before the time test, so an event at 0.05 can fire in the same update
        // that finds the new loop at 2.1.
        if (loopIndex != lastLoopIndex) event.isFired = false;
        if (!event.isFired && loopNormalizedTime >= event.normalizedTime) event.Execute(animator, owner);
    }
    // Stored after the event pass, because every event has to compare against the previous
    // update's loop.
    lastLoopIndex = loopIndex;
}

void CustomStateBehavior::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                      int32_t) {
    lastLoopIndex = 0;
    if (!state.loop) {
        Player* owner = GetPlayerOwner(animator);
        // Leaving at 0.6 still runs an event set for 0.9, so a closing action such as EatEnd is
        // not lost when the state is cut short.
        for (CustomAnimationEvent& event : events)
            if (!event.isFired) event.Execute(animator, owner);
    }
    // Cleared only after the pass above, which reads the flags to skip events that already ran.
    for (CustomAnimationEvent& event : events) event.isFired = false;
}

}  // namespace Torvane::Animations
