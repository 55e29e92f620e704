/*
 * Finds the player behind an animator, with the caller's own reference serving as the cache.
 */
#include "game/player/anim/PlayerOwnerLookup.hpp"

#include "game/customization/CustomizationPlayer.hpp"
#include "game/player/Player.hpp"

namespace Torvane::Animations {

Player* GetPlayerOwner(engine::Ref<Player>& kept, const engine::Animator& animator) {
    if (kept) return kept.get();
    Player* owner = animator.GetComponentInParent<Player>(true);
    if (!owner)
        if (auto* arms = animator.GetComponent<ArmsAnimator>()) owner = arms->PlayerOwner.get();
    if (!owner)
        if (auto* model = animator.GetComponent<CustomizationPlayer>()) owner = model->PlayerOwner();
    // Only a found owner is kept, so a failed lookup searches again on the next call.
    if (owner) kept = engine::Ref<Player>(*owner);
    return owner;
}

}  // namespace Torvane::Animations
