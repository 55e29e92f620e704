/*
 * Holds the active flag and the one-time initialisation that tools build on, and finds the player
 * a tool belongs to. The flag is only set and read here; clearing it is left to the OnDeactivate
 * overrides.
 */
#include "game/weapons/BaseWeapon.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/player/Player.hpp"

namespace Torvane::Weapons {

void BaseWeapon::OnActivate() {
    wasActivate = true;
    if (!isInitialized) Initialize();
}

void BaseWeapon::OnWelcomeBeginAnim() {
    if (wasActivate) gameObject().SetActive(false);
}

void BaseWeapon::OnWelcomeEndAnim() {
    // Without the flag test, the end of a pose would show tools that are not in use.
    if (wasActivate) gameObject().SetActive(true);
}

::Player* PlayerBaseWeapon::PlayerOwner() {
    if (!playerOwner)
        if (::Player* found = GetComponentInParent<::Player>(true)) playerOwner = *found;
    return playerOwner.get();
}

void PlayerBaseWeapon::SetPlayerOwner(::Player& owner) {
    playerOwner = owner;
}

bool PlayerBaseWeapon::IsLocalOwner() {
    const ::Player* owner = PlayerOwner();
    return owner && owner->IsLocal();
}

void PlayerBaseWeapon::ActiveObject() {
    gameObject().SetActive(true);
}

void PlayerBaseWeapon::DeactiveObject() {
    gameObject().SetActive(false);
}

}  // namespace Torvane::Weapons
