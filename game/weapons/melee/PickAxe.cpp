/*
 * Runs the pick-axe as a hold-to-swing state machine. Activation enters Idle, Update goes to
 * Attack when the action is pressed, repeats swings while it is held and returns to Idle on
 * release, and deactivation ends in None. The hit goes through AttackRaycast, which does nothing
 * in PvP rooms.
 */
#include "game/weapons/melee/PickAxe.hpp"

#include <stdexcept>

#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/weapons/Axe.hpp"

namespace {

constexpr float kPickAxeReach = 2.5f;

}  // namespace

PickAxe::PickAxe() {
    itemType = Torvane::ItemType::Pickaxe;
}

void PickAxe::OnActivate() {
    PlayerBaseWeapon::OnActivate();
    ::Player* owner = PlayerOwner();
    if (owner && owner->armsAnimator && owner->armsAnimator->AnimItemType() != static_cast<int32_t>(itemType))
        owner->armsAnimator->SetAnimItemType(static_cast<int32_t>(itemType));
    Torvane::Weapons::ResetLocalInput(*this);
    ActiveObject();
    ChangeState(PickAxeState::Idle);
}

void PickAxe::OnDeactivate() {
    PlayerBaseWeapon::OnDeactivate();
    // A deactivation with no activation before it skips the cleanup, and clearing the flag at once
    // makes a repeated call stop here as well.
    if (!wasActivate) return;
    wasActivate = false;
    SetAttackFlag(false);
    SetBlock(false);
    ChangeState(PickAxeState::None);
    DeactiveObject();
}

void PickAxe::ChangeState(PickAxeState newState) {
    if (newState == currentState) return;
    // The equal-state return comes first, so asking for Attack during a swing is ignored, while
    // asking for it from Idle or None throws.
    if (newState == PickAxeState::Attack)
        throw std::out_of_range("a pick-axe swing is started by the frame logic, not by a state change");
    currentState = newState;
    BaseUIManager* ui = IsLocalOwner() ? BaseUIManager::Instance() : nullptr;
    // Update enters Attack without this method, so the button keeps its visibility during a swing
    // and is hidden only on the change to None.
    if (ui && ui->buttonAttack) ui->buttonAttack->SetActive(newState == PickAxeState::Idle);
    if (newState != PickAxeState::Idle) return;
    SetAttackFlag(false);
    SetBlock(false);
}

void PickAxe::AttackRaycast() {
    if (LobbyController::IsPvPRoom()) return;
    // Set before the ray is cast, so a miss also uses up the swing's single hit.
    alreadyAttack = true;
    HitWithRay(true, kPickAxeReach, AbstractDamagable::DamageType::PickAxe);
}

void PickAxe::Update() {
    if (!MayRunFrame()) return;
    const auto* input = Torvane::InputSystem::InputController::Instance();
    if (!input) return;
    const auto& keys = input->Input();
    if (currentState == PickAxeState::Idle) {
        const Torvane::GameManager* manager = Torvane::GameManager::Instance();
        if ((manager && manager->CanInteract()) || !(keys.actionDown || keys.action)) return;
        currentState = PickAxeState::Attack;
        SetAttackFlag(true);
        SetBlock(false);
        SetNextAttackTypeAnim();
        // Leaving here puts the first hit or release test of the new swing in a later frame.
        return;
    }
    if (currentState != PickAxeState::Attack) return;
    if (keys.action) {
        // A renewed swing moves timeAttack half a swing ahead and rearms the hit, so the test
        // below then waits for the new middle.
        if (SwingEnded()) SetNextAttackTypeAnim();
        if (!alreadyAttack && Now() >= timeAttack) AttackRaycast();
    }
    if (keys.action && !keys.actionUp) return;
    // A release before the middle hits at once: with a start at 2.0 and a 0.8 second swing,
    // letting go at 2.1 is earlier than 2.4, so the ray is cast at 2.1.
    if (!alreadyAttack && Now() < timeAttack) AttackRaycast();
    ChangeState(PickAxeState::Idle);
}
