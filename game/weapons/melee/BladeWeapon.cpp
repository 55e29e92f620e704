/*
 * Runs a melee weapon as a small state machine: Update reads the input each frame and hands it to
 * the handler of the current state. A hit lands in one of two ways: outside PvP rooms
 * AttackRaycast casts a ray once the hit time is reached, and in PvP rooms the trigger callback
 * does the work. Derived weapons supply damage, reach and the start condition through MemberRules.
 */
#include "game/weapons/melee/BladeWeapon.hpp"

#include <stdexcept>

#include "engine/anim/Animator.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Player.hpp"
#include "game/weapons/Axe.hpp"

namespace Torvane::Weapons {

void BladeWeapon::OnActivate() {
    PlayerBaseWeapon::OnActivate();
    ::Player* owner = PlayerOwner();
    if (owner && owner->armsAnimator && owner->armsAnimator->AnimItemType() != static_cast<int32_t>(itemType))
        owner->armsAnimator->SetAnimItemType(static_cast<int32_t>(itemType));
    ResetLocalInput(*this);
    ActiveObject();
    ChangeState(MeleeState::Idle);
}

void BladeWeapon::OnDeactivate() {
    PlayerBaseWeapon::OnDeactivate();
    if (!wasActivate) return;
    wasActivate = false;
    SetAttackFlag(false);
    // Set directly, since the flags are already cleared; leaving Idle here also lets the next
    // activation's ChangeState(Idle) take full effect instead of returning early.
    currentState = MeleeState::None;
    PutAway();
    DeactiveObject();
}

void BladeWeapon::ChangeState(MeleeState newState) {
    // Repeating the current state is a no-op, so asking for Attack during an attack returns here
    // and does not throw.
    if (newState == currentState) return;
    if (newState == MeleeState::Attack)
        throw std::out_of_range("a swing is started by the frame logic, not by a state change");
    currentState = newState;
    if (newState == MeleeState::None) return;
    SetAttackFlag(false);
    SetBlock(newState == MeleeState::Block);
}

void BladeWeapon::AttackRaycast() {
    if (LobbyController::IsPvPRoom()) return;
    alreadyAttack = true;
    const Rules rules = MemberRules();
    HitWithRay(false, rules.reach, rules.damage);
}

void BladeWeapon::OnPvPTriggerEnter(engine::Collider& other) {
    if (!LobbyController::IsPvPRoom() || !IsLocalOwner()) return;
    // A swing released early is already back in Idle, yet its hit is still due, so preventAttack
    // keeps the trigger live.
    if (currentState != MeleeState::Attack && !preventAttack) return;
    if (!other.gameObject().CompareTag("Player")) return;
    if (HitPvPTarget(*this, attackedObjects, other, MemberRules().damage)) WearActiveCell();
}

void BladeWeapon::StartSwing() {
    // Assigned directly because ChangeState rejects Attack.
    currentState = MeleeState::Attack;
    SetAttackFlag(true);
    SetBlock(false);
    SetNextAttackTypeAnim();
    // Targets still listed keep their old deadline, so quick new swings do not prolong it. With a
    // start at 10.0 and an AttackSpeed of 0.5, the list is cleared after 10.5.
    if (attackedObjects.empty()) timeAttakedReset = startAttackAnimTime + AttackSpeed;
}

void BladeWeapon::ChainSwing() {
    SetNextAttackTypeAnim();
    timeAttakedReset = startAttackAnimTime + AttackSpeed;
}

void BladeWeapon::EndBlock() {
    SetBlock(false);
    ChangeState(MeleeState::Idle);
}

bool BladeWeapon::CanStartFromIdle() {
    switch (MemberRules().start) {
        case SwingStart::AtOnce:
            return true;
        case SwingStart::AfterSwing:
            return SwingEnded();
        case SwingStart::AfterSwingNoTransition: {
            if (!SwingEnded()) return false;
            ::Player* owner = PlayerOwner();
            engine::Animator* arms =
                owner && owner->armsAnimator ? owner->armsAnimator->firstPersonAnimator.get() : nullptr;
            // Without a first-person animator there is no transition to wait for.
            return !arms || !arms->IsInTransition(0);
        }
    }
    return false;
}

void BladeWeapon::Update() {
    if (!MayRunFrame()) return;
    const auto* input = InputSystem::InputController::Instance();
    if (!input) return;
    if (Now() > timeAttakedReset) attackedObjects.clear();
    switch (currentState) {
        case MeleeState::Block:
            UpdateBlock(input->Input().blockUp);
            break;
        case MeleeState::Idle:
            UpdateIdle(input->Input());
            break;
        case MeleeState::Attack:
            UpdateAttack(input->Input());
            break;
        case MeleeState::None:
            break;
    }
}

void BladeWeapon::UpdateBlock(bool blockUp) {
    // Entering a block drops a hit that was still pending from an early release.
    preventAttack = false;
    ::Player* owner = PlayerOwner();
    if (!blockUp && owner && owner->IsBlockDamage()) return;
    EndBlock();
}

void BladeWeapon::UpdateIdle(const InputSystem::InputControllerModel& input) {
    // The pending hit is handled before the interaction check below, so it lands even when that
    // check stops new input.
    if (preventAttack && Now() > timeAttack) {
        preventAttack = false;
        AttackRaycast();
    }
    const GameManager* manager = GameManager::Instance();
    if (manager && manager->CanInteract()) return;
    if (input.actionDown || input.action) {
        if (CanStartFromIdle()) StartSwing();
        // Attack input wins over block: the return also applies when the swing cannot start yet.
        return;
    }
    ::Player* owner = PlayerOwner();
    if (input.block && owner && owner->CanUseBlock()) ChangeState(MeleeState::Block);
}

void BladeWeapon::UpdateAttack(const InputSystem::InputControllerModel& input) {
    if (input.action) {
        if (SwingEnded()) ChainSwing();
        if (!alreadyAttack && Now() >= timeAttack) AttackRaycast();
    }
    if (!input.actionUp) return;
    // With timeAttack at 5.3, a release at 5.1 marks the hit as pending, and UpdateIdle delivers
    // it in the first frame past 5.3 that it runs.
    if (!alreadyAttack && Now() < timeAttack) preventAttack = true;
    ChangeState(MeleeState::Idle);
}

}  // namespace Torvane::Weapons
