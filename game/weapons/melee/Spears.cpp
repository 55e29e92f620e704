/*
 * Handles spear hits in PvP rooms. Update opens a timed window when the owner acts without
 * blocking, and a trigger contact inside it damages the target and wears the spear.
 */
#include "game/weapons/melee/Spears.hpp"

#include "engine/core/App.hpp"
#include "game/core/input/InputController.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/weapons/melee/MeleeSwing.hpp"

namespace Torvane::Weapons {
namespace {

constexpr float kSpearWindow = 0.9f;

}  // namespace

void SpearWeapon::OnActivate() {
    PlayerBaseWeapon::OnActivate();
    ActiveObject();
}

void SpearWeapon::OnDeactivate() {
    PlayerBaseWeapon::OnDeactivate();
    if (!wasActivate) return;
    wasActivate = false;
    SetOwnerAttackFlag(*this, false);
    SetOwnerBlock(*this, false);
    DeactiveObject();
}

void SpearWeapon::Update() {
    if (!LobbyController::IsPvPRoom()) return;
    const float now = engine::App::Current().time().time();
    if (now > timeAttakedReset) {
        // Expiry is handled before input, so an action still held opens the next window in the
        // same frame with an empty list.
        attackedObjects.clear();
        readyAttack = false;
    }
    const auto* input = InputSystem::InputController::Instance();
    ::Player* owner = PlayerOwner();
    if (!input || !owner || owner->IsBlockDamage() || !(input->Input().actionDown || input->Input().action))
        return;
    readyAttack = true;
    // The end keeps moving while nothing is listed and freezes at the first hit: action held from
    // 5.0 with a hit at 6.0 gives an end near 6.9.
    if (attackedObjects.empty()) timeAttakedReset = now + kSpearWindow;
}

void SpearWeapon::OnPvPTriggerEnter(engine::Collider& other) {
    if (!LobbyController::IsPvPRoom() || !IsLocalOwner() || !readyAttack) return;
    if (HitPvPTarget(*this, attackedObjects, other, damageType_)) WearOwnerCell(*this);
}

}  // namespace Torvane::Weapons
