/*
 * Holds a player's body model at a given world pose and later puts it back under the player.
 * PlaceBody clears the view's ChangeApplyRootMotion flag and ReleaseBody sets it again, so a
 * placed body needs a release afterwards. Repeating PlaceBody with the same pose is harmless.
 */
#include "game/devices/RestingPose.hpp"

#include "game/customization/CustomizationPlayer.hpp"
#include "game/network/SimpleNetAnimatorView.hpp"
#include "game/player/Player.hpp"

namespace RestingPose {

namespace {

SimpleNetAnimatorView* ViewOf(Player& player) {
    return player.armsAnimator ? player.armsAnimator->ThirdPersonNetAnimatorView.get() : nullptr;
}

}  // namespace

bool PlaceBody(Player& player, const engine::Ref<engine::Transform>& pose) {
    SimpleNetAnimatorView* view = ViewOf(player);
    CustomizationPlayer* body = player.CurrentCustomizationPlayer();
    // Tested before anything changes, so a false return leaves the player untouched; a missing
    // animator alone does not stop the placing.
    if (!pose || !view || !body) return false;
    view->ChangeApplyRootMotion = false;
    if (body->animator) body->animator->SetApplyRootMotion(true);
    body->transform().SetPosition(pose->position());
    body->transform().SetRotation(pose->rotation());
    return true;
}

void ReleaseBody(Player& player) {
    SimpleNetAnimatorView* view = ViewOf(player);
    CustomizationPlayer* body = player.CurrentCustomizationPlayer();
    if (!view || !body) return;
    view->ChangeApplyRootMotion = true;
    // Zero local values put the body back on its parent, whatever world pose PlaceBody gave it.
    body->transform().SetLocalPosition(engine::Vector3{0.0f});
    body->transform().SetLocalRotation(engine::kIdentityRotation);
}

}  // namespace RestingPose
