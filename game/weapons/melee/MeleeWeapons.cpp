/*
 * Defines four melee weapons as variations on BladeWeapon. Each supplies its damage type, reach
 * and swing-start rule through MemberRules, and the Mace needs nothing more. Katana also drops its
 * block when put away, while Knukle and Whip override the state changes and swing starts to keep
 * the arms flags, the block and the hit window in step.
 */
#include "game/weapons/melee/MeleeWeapons.hpp"

using Torvane::ItemType;
using Torvane::Weapons::MeleeState;
using DamageType = AbstractDamagable::DamageType;

namespace {

constexpr float kBladeReach = 2.5f;
constexpr float kWhipReach = 3.5f;

}  // namespace

Mace::Mace() {
    itemType = ItemType::Mace;
}

Mace::Rules Mace::MemberRules() const {
    return {DamageType::Mace, kBladeReach, SwingStart::AfterSwingNoTransition};
}

Katana::Katana() {
    itemType = ItemType::Katana;
}

Katana::Rules Katana::MemberRules() const {
    return {DamageType::Katana, kBladeReach, SwingStart::AtOnce};
}

void Katana::PutAway() {
    SetBlock(false);
}

Knukle::Knukle() {
    itemType = ItemType::Knukle;
}

Knukle::Rules Knukle::MemberRules() const {
    // The reach is read from the public field at each call, so a changed rangeAttack takes effect
    // the next time the rules are asked for.
    return {DamageType::Knukle, rangeAttack, SwingStart::AfterSwing};
}

void Knukle::OnActivate() {
    BladeWeapon::OnActivate();
    if (leftHandKnukle) leftHandKnukle->SetActive(true);
}

void Knukle::PutAway() {
    if (leftHandKnukle) leftHandKnukle->SetActive(false);
}

void Knukle::ChangeState(MeleeState newState) {
    if (newState == currentState) return;
    currentState = newState;
    // Attack and None only record the state here. The attack flag and the timing of a swing come
    // from SetAttackState.
    if (newState != MeleeState::Idle && newState != MeleeState::Block) return;
    SetAttackFlag(false);
    SetBlock(newState == MeleeState::Block);
}

void Knukle::SetAttackState() {
    // Writing the state directly passes by the equal-state return in ChangeState, so a call during
    // an attack still begins a fresh swing.
    currentState = MeleeState::Attack;
    SetAttackFlag(true);
    SetBlock(false);
    SetNextAttackTypeAnim();
}

void Knukle::StartSwing() {
    SetAttackState();
    // Must follow SetAttackState, which renews startAttackAnimTime. The window's end moves only
    // while no target is listed: a start at 5.0 with a 0.8 second swing gives 5.8.
    if (attackedObjects.empty()) timeAttakedReset = startAttackAnimTime + AttackSpeed;
}

Whip::Whip() {
    itemType = ItemType::Whip;
}

Whip::Rules Whip::MemberRules() const {
    return {DamageType::Whip, kWhipReach, SwingStart::AtOnce};
}

void Whip::SetWhipFlags(bool blocked, bool attack) {
    if (!animator) return;
    animator->SetBool("Blocked", blocked);
    animator->SetBool("Attack", attack);
}

// Sets the same timing as SetNextAttackTypeAnim, but keeps variant 0 and sends no variant number
// to the arms animators.
void Whip::RestartSwing() {
    currentAttackType = 0;
    alreadyAttack = false;
    startAttackAnimTime = Now();
    timeAttack = startAttackAnimTime + AttackSpeed * 0.5f;
}

void Whip::ChangeState(MeleeState newState) {
    // Asking for Attack during an attack changes nothing, so a follow-up swing has to go through
    // ChainSwing.
    if (newState == currentState) return;
    currentState = newState;
    switch (newState) {
        case MeleeState::Block:
            SetBlock(true);
            SetWhipFlags(true, false);
            SetAttackFlag(false);
            break;
        case MeleeState::Attack:
            SetBlock(false);
            SetWhipFlags(false, true);
            SetAttackFlag(true);
            RestartSwing();
            if (attackedObjects.empty()) timeAttakedReset = startAttackAnimTime + AttackSpeed;
            break;
        case MeleeState::Idle:
            SetWhipFlags(false, false);
            SetAttackFlag(false);
            SetBlock(false);
            break;
        case MeleeState::None:
            break;
    }
}

void Whip::StartSwing() {
    ChangeState(MeleeState::Attack);
}

void Whip::ChainSwing() {
    RestartSwing();
    // Unlike the first swing, a chained one moves the window's end even when targets are already
    // listed.
    timeAttakedReset = startAttackAnimTime + AttackSpeed;
}

void Whip::EndBlock() {
    BladeWeapon::EndBlock();
    if (animator) animator->SetBool("Blocked", false);
}

void Whip::PutAway() {
    SetBlock(false);
    SetWhipFlags(false, false);
}
