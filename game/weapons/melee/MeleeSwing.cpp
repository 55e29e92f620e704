/*
 * Times the swings of close-combat tools and delivers their hits. SetNextAttackTypeAnim stamps the
 * start, picks a variant and sets the hit moment; a subclass polls those fields each frame and
 * answers with its AttackRaycast, which can use HitWithRay to find a target, wear the item and
 * deal damage. The owner helpers are free functions on PlayerBaseWeapon, so weapons outside this
 * class, such as the spears, can call them too.
 */
#include "game/weapons/melee/MeleeSwing.hpp"

#include <random>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/player/damage/PlayerDamagable.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/utils/components/LayerManager.hpp"

namespace Torvane::Weapons {

void MeleeSwing::Initialize() {
    PlayerBaseWeapon::Initialize();
    for (AnimationData& variant : attackAnimations) variant.lengthClip = variant.clip.length;
}

float MeleeSwing::Now() {
    return engine::App::Current().time().time();
}

bool MeleeSwing::MayRunFrame() {
    // In a room, only the owner's own peer runs the weapon's frame logic; offline the ownership
    // test is skipped. Without a GameManager the answer is false.
    if (LobbyController::InRoom() && !IsLocalOwner()) return false;
    const GameManager* manager = GameManager::Instance();
    return manager && !manager->IsBlockedGame();
}

void MeleeSwing::SetNextAttackTypeAnim() {
    startAttackAnimTime = Now();
    const int32_t variants = static_cast<int32_t>(attackAnimations.size());
    currentAttackType = 0;
    // The distribution needs its lower bound not above its upper one, so an empty list must not
    // reach it and keeps variant 0. With three variants it draws 0, 1 or 2.
    if (variants > 1) {
        thread_local std::mt19937 random{std::random_device{}()};
        currentAttackType = std::uniform_int_distribution<int32_t>(0, variants - 1)(random);
    }
    SetAnimatorFloat("MeleeAttackType", static_cast<float>(currentAttackType));
    alreadyAttack = false;
    // A swing started at 10.0 with AttackSpeed 0.8 hits from 10.4 on, and SwingEnded turns true
    // after 10.8.
    timeAttack = startAttackAnimTime + AttackSpeed * 0.5f;
}

void SetOwnerAttackFlag(PlayerBaseWeapon& weapon, bool attack) {
    ::Player* owner = weapon.PlayerOwner();
    if (owner && owner->IsLocal() && owner->armsAnimator) owner->armsAnimator->SetAttackAnim(attack);
}

void SetOwnerBlock(PlayerBaseWeapon& weapon, bool block) {
    if (::Player* owner = weapon.PlayerOwner()) owner->SetIsBlockDamage(block);
}

void MeleeSwing::SetAnimatorFloat(const char* name, float value) {
    ::Player* owner = PlayerOwner();
    if (!owner || !owner->armsAnimator) return;
    if (owner->armsAnimator->firstPersonAnimator)
        owner->armsAnimator->firstPersonAnimator->SetFloat(name, value);
    engine::Animator* third = owner->armsAnimator->ThirdPersonAnimator();
    // The third-person animator is written only while it is active and enabled, whereas the
    // first-person one needs only to exist.
    if (third && third->isActiveAndEnabled()) third->SetFloat(name, value);
}

void WearOwnerCell(PlayerBaseWeapon& weapon) {
    ::Player* owner = weapon.PlayerOwner();
    if (!owner || !owner->Inventory || !owner->Inventory->activeSlot) return;
    owner->Inventory->activeSlot->DamageItem();
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->BottomPanelWindow)
        ui->BottomPanelWindow->UpdateViewAllSlots();
}

void MeleeSwing::HitWithRay(bool cameraRay, float reach, AbstractDamagable::DamageType damageType) {
    ::Player* owner = PlayerOwner();
    // Only the local player's weapon casts the ray, so a remote player's copy of it deals no
    // damage here.
    if (!owner || !owner->IsLocal() || !owner->cameraControll) return;
    const LayerManager* layers = LayerManager::Instance();
    const int32_t mask = layers ? layers->damagableLayerMask : 0;
    engine::RaycastHit hit;
    const engine::Transform& view = owner->cameraControll->transform();
    const bool found = cameraRay
                           ? owner->cameraControll->DoCameraRaycast(hit, reach, mask)
                           : engine::Physics::Raycast(view.position(), view.forward(), hit, reach, mask);
    if (!found || !hit.collider) return;
    // Wear comes before the target lookup: striking a collider that cannot take damage still costs
    // the item, while a ray that finds nothing costs none.
    WearActiveCell();
    auto* target = hit.collider->GetComponent<AbstractDamagable>();
    if (!target) return;
    target->TakeDamage(damageType, owner->GetComponentInChildren<PlayerDamagable>(true), hit.point,
                       hit.normal);
}

}  // namespace Torvane::Weapons
