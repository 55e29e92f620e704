#include "game/weapons/ThrowingAxe.hpp"

#include "engine/core/App.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/render/Camera.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/player/damage/PlayerDamagable.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/weapons/Axe.hpp"
#include "game/weapons/arrows/LaunchProjectile.hpp"
#include "game/weapons/melee/MeleeSwing.hpp"

using Torvane::Weapons::SetOwnerAttackFlag;
using Torvane::Weapons::SetOwnerBlock;

ThrowingAxe::ThrowingAxe() {
    itemType = Torvane::ItemType::ThrowingAxe;
}

void ThrowingAxe::Awake() {
    if (!netView)
        if (auto* view = GetComponent<engine::NetworkView>()) netView = *view;
}

void ThrowingAxe::OnActivate() {
    PlayerBaseWeapon::OnActivate();
    ::Player* owner = PlayerOwner();
    if (owner && owner->armsAnimator && owner->armsAnimator->AnimItemType() != static_cast<int32_t>(itemType))
        owner->armsAnimator->SetAnimItemType(static_cast<int32_t>(itemType));
    mySlotModel = owner && owner->Inventory && owner->Inventory->activeSlot
                      ? owner->Inventory->activeSlot->slotModel
                      : engine::Ref<Torvane::UI::Slots::SlotModel>();
    Torvane::Weapons::ResetLocalInput(*this);
    ActiveObject();
    ChangeState(ThrowingAxeState::Idle);
    if (!cameraFPS) return;
    cameraFixation = true;
    cameraPosition = cameraFPS->localPosition();
    cameraRotation = cameraFPS->localEulerAngles();
}

void ThrowingAxe::OnDeactivate() {
    PlayerBaseWeapon::OnDeactivate();
    if (!wasActivate) return;
    wasActivate = false;
    cameraFixation = false;
    SetOwnerAttackFlag(*this, false);
    currentState = ThrowingAxeState::None;
    DeactiveObject();
}

void ThrowingAxe::ChangeState(ThrowingAxeState newState) {
    if (newState == currentState) return;
    currentState = newState;
    if (newState == ThrowingAxeState::Block) {
        SetOwnerBlock(*this, true);
        SetOwnerAttackFlag(*this, false);
    } else if (newState == ThrowingAxeState::Idle) {
        SetOwnerAttackFlag(*this, false);
        SetOwnerBlock(*this, false);
    }
}

void ThrowingAxe::LateUpdate() {
    if (!cameraFixation || !cameraFPS) return;
    cameraFPS->SetLocalPosition(cameraPosition);
    cameraFPS->SetLocalEulerAngles(cameraRotation);
}

void ThrowingAxe::Update() {
    if (LobbyController::InRoom() && netView && !netView->IsMine()) return;
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    const auto* input = Torvane::InputSystem::InputController::Instance();
    ::Player* owner = PlayerOwner();
    if (!manager || manager->IsBlockedGame() || !input || !owner) return;
    const auto& keys = input->Input();
    const float now = engine::App::Current().time().time();
    switch (currentState) {
        case ThrowingAxeState::Block:
            if (owner->cameraControll) owner->cameraControll->RotateToTPSCameraView(false);
            if (keys.blockUp || !owner->IsBlockDamage()) {
                SetOwnerBlock(*this, false);
                ChangeState(ThrowingAxeState::Idle);
            }
            break;
        case ThrowingAxeState::Attack:
            if (owner->cameraControll) owner->cameraControll->RotateToTPSCameraView(false);
            if (!alreadyAttack && now > timeAttack) {
                SetOwnerAttackFlag(*this, false);
                alreadyAttack = true;
                AttackAxe();
            }
            if (now > startAttackTime + lengthThrow) ChangeState(ThrowingAxeState::Idle);
            break;
        case ThrowingAxeState::Idle: {
            const auto& cell = owner->Inventory && owner->Inventory->activeSlot
                                   ? owner->Inventory->activeSlot->slotModel
                                   : engine::Ref<Torvane::UI::Slots::SlotModel>();
            if (!cell || cell->GetCount() < 1) {
                OnDeactivate();
                return;
            }
            if (manager->CanInteract()) return;
            if (keys.actionDown) {
                SetOwnerBlock(*this, false);
                SetOwnerAttackFlag(*this, true);
                alreadyAttack = false;
                currentState = ThrowingAxeState::Attack;
                startAttackTime = now;
                timeAttack = now + lengthThrow * 0.5f;
            } else if (keys.block && owner->CanUseBlock()) {
                ChangeState(ThrowingAxeState::Block);
            }
            break;
        }
        case ThrowingAxeState::None:
            break;
    }
}

engine::Vector3 ThrowingAxe::GetDirThrow() {
    return Torvane::Weapons::AimDirection(*this, spawnPoint.get());
}

void ThrowingAxe::AttackAxe() {
    const engine::Vector3 force = GetDirThrow() * forceThrow;
    Torvane::Weapons::LaunchProjectile(*this, netView.get(), throwTemplate, spawnPoint.get(), force);
    SpendProjectile();
}

void ThrowingAxe::SpendProjectile() {
    ::Player* owner = PlayerOwner();
    if (!mySlotModel || mySlotModel->length() == 0) return;
    mySlotModel->quantity[0] -= 1;
    BaseUIManager* ui = BaseUIManager::Instance();
    if (mySlotModel->quantity[0] < 1) {
        ActiveItem* hand = owner && owner->Inventory ? owner->Inventory->activeSlot.get() : nullptr;
        if (hand && hand->slotModel == mySlotModel) {
            OnDeactivate();
            hand->Reset();
            if (ui && ui->BottomPanelWindow) ui->BottomPanelWindow->NextFilledSlot();
        }
        mySlotModel->ResetSlotAt(0);
    }
    if (ui && ui->BottomPanelWindow) ui->BottomPanelWindow->UpdateViewAllSlots();
}
