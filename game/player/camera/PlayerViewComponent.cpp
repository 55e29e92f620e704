/*
 * Switches the owner's object between arms and body whenever the camera view changes. Freshly
 * loaded customization goes through the same path as a first-person view, which hides the new body
 * meshes.
 */
#include "game/player/camera/PlayerViewComponent.hpp"

#include "engine/net/NetworkView.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerCameraControl.hpp"

void PlayerViewComponent::Awake() {
    view_ = GetComponentInParent<engine::NetworkView>(true);
}

void PlayerViewComponent::OnEnable() {
    // The events are static and not tied to one player, so ShowView checks ownership itself.
    PlayerCameraControl::PlayerCameraChanged().Subscribe(this, &PlayerViewComponent::ShowView);
    Player::CustomizationLoaded().Subscribe(this, &PlayerViewComponent::OnCustomizationLoaded);
}

void PlayerViewComponent::OnDisable() {
    PlayerCameraControl::PlayerCameraChanged().UnsubscribeOwner(this);
    Player::CustomizationLoaded().UnsubscribeOwner(this);
}

bool PlayerViewComponent::IsOwner() const {
    return !view_ || view_->IsMine();
}

void PlayerViewComponent::ShowView(CameraViewType type) {
    // Other players' objects are left as they are on this peer.
    if (!IsOwner()) return;
    const bool thirdPerson = type == CameraViewType::TPS || type == CameraViewType::FreeLook;
    // Gathered anew on each call, since the models under the container can change with
    // customization.
    skinnedMeshRenderers.clear();
    if (thirdViewContainer)
        for (engine::SkinnedMeshRenderer* mesh :
             thirdViewContainer->gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
            // Only the renderers are switched here; the body objects stay active.
            mesh->SetEnabled(thirdPerson);
            skinnedMeshRenderers.emplace_back(*mesh);
        }
    if (firstViewContainer) firstViewContainer->SetActive(!thirdPerson);
}
