#include "game/weapons/SignalPistol.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/text/Localization.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/player/stats/WorldOptions.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/ShownObject.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/utils/legacy/TransformExt.hpp"
#include "game/weapons/ToolCellRecord.hpp"
#include "game/world/TransportManager.hpp"

using Torvane::ItemType;
using Sound = z_SoundConst::Event;

namespace {

constexpr float kAimSeconds = 0.7f;
constexpr float kFireWait = 0.5f;
constexpr float kReloadSeconds = 3.0f;
constexpr const char* kRpcSpawningBullet = "RPC_SpawningBullet";
constexpr const char* kNotEnoughAmmo = "Messaging/NotEnoughSignalAmmo";

using shown_object::SetShown;

}  // namespace

const engine::RpcTableBase& SignalPistol::rpcTable() const {
    static const auto table = engine::RpcTable<SignalPistol>().Add(
        kRpcSpawningBullet, engine::RpcSender::Owner, &SignalPistol::RPC_SpawningBullet);
    return table;
}

SignalPistol::SignalPistol() {
    itemType = ItemType::SignalPistol;
}

void SignalPistol::Awake() {
    if (!netView)
        if (auto* view = GetComponent<engine::NetworkView>()) netView = *view;
}

void SignalPistol::SetCurrentAmmo(int32_t ammo) {
    signalPistolModel.currentAmmo = ammo;
    Torvane::Weapons::WriteToolRecord(currentSlotModel.get(), ItemType::SignalPistol, signalPistolModel);
}

void SignalPistol::OnActivate() {
    PlayerBaseWeapon::OnActivate();
    ::Player* owner = PlayerOwner();
    LoadingDataFrom(owner && owner->Inventory && owner->Inventory->activeSlot
                        ? owner->Inventory->activeSlot->slotModel.get()
                        : nullptr);
    canUse = false;
    canUseTimeDelay = kReadyDelay;
    isShootingNow = isReloadingNow = false;
    ActiveObject();
}

void SignalPistol::OnDeactivate() {
    PlayerBaseWeapon::OnDeactivate();
    if (!wasActivate) return;
    wasActivate = false;
    canUse = false;
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->Stop(Sound::Character_Items_pl_flaregun_shot, engine::StopMode::AllowFadeout);
        audio->Stop(Sound::Character_Items_pl_flaregun_reload, engine::StopMode::AllowFadeout);
    }
    if (BaseUIManager* ui = IsLocalOwner() ? BaseUIManager::Instance() : nullptr) {
        SetShown(ui->buttonReload, false);
        SetShown(ui->buttonShot, false);
    }
    engine::Tweens::Kill(SIGNAL_SHOOT_SEQ_ID);
    engine::Tweens::Kill(SIGNAL_RELOAD_SEQ_ID);
    isShootingNow = isReloadingNow = false;
    SetShootAnim(false);
    SetReloadAnim(false);
    DeactiveObject();
}

void SignalPistol::LoadingDataFrom(Torvane::UI::Slots::SlotModel* cell) {
    currentSlotModel = cell;
    signalPistolModel = Torvane::Weapons::ReadToolRecord<SignalPistolDataSave>(cell);
    UpdateView();
}

bool SignalPistol::HasAmmo() {
    ::Player* owner = PlayerOwner();
    if (!owner) return false;
    return infiniteAmmo ||
           (owner->Inventory && owner->Inventory->GetCountAtInventory(ItemType::SignalPistolAmmo) > 0);
}

void SignalPistol::UpdateView() {
    BaseUIManager* ui = IsLocalOwner() ? BaseUIManager::Instance() : nullptr;
    if (!ui) return;
    const bool ammo = HasAmmo();
    SetShown(ui->buttonReload, !ammo);
    SetShown(ui->buttonShot, ammo);
}

void SignalPistol::Update() {
    if (canUse) return;
    canUseTimeDelay -= engine::App::Current().time().deltaTime();
    if (canUseTimeDelay > 0.0f) return;
    canUseTimeDelay = 0.0f;
    canUse = true;
}

void SignalPistol::SetShootAnim(bool shoot) {
    if (::Player* owner = PlayerOwner(); owner && owner->armsAnimator)
        owner->armsAnimator->SignalPistol_ShootAnim(shoot);
    if (pistolAnimator && pistolAnimator->isActiveAndEnabled()) pistolAnimator->SetBool("Shoot_bool", shoot);
}

void SignalPistol::SetReloadAnim(bool reload) {
    if (::Player* owner = PlayerOwner(); owner && owner->armsAnimator)
        owner->armsAnimator->SignalPistol_ReloadAnim(reload);
    if (pistolAnimator && pistolAnimator->isActiveAndEnabled())
        pistolAnimator->SetBool("Reload_bool", reload);
}

void SignalPistol::SetControls(bool enabled) {
    ::Player* owner = PlayerOwner();
    if (!owner) return;
    if (owner->fpsController) owner->fpsController->SetEnabled(enabled);
    if (owner->cameraControll) owner->cameraControll->SetAllowInputControl(enabled);
}

void SignalPistol::WearPistol() {
    // The pistol's own cell: a shot ended by changing the hotbar item wears the pistol, not the new item.
    const auto* items = Torvane::Database::DatabaseItem::Instance();
    if (!items || !currentSlotModel || currentSlotModel->GetItemType() != ItemType::SignalPistol ||
        LoadedWorldOptions().DamageItemType == ::DamageItemType::None)
        return;
    items->DamageItem(*currentSlotModel);
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->BottomPanelWindow)
        ui->BottomPanelWindow->UpdateViewAllSlots();
}

void SignalPistol::Shoot() {
    if (!canUse || isShootingNow || isReloadingNow || engine::Tweens::IsTweening(SIGNAL_SHOOT_SEQ_ID)) return;
    ::Player* owner = PlayerOwner();
    engine::Transform* pitch =
        owner && owner->cameraControll ? owner->cameraControll->rotateX.get() : nullptr;
    const engine::Ref<SignalPistol> self(*this);
    engine::Sequence sequence = engine::Tweens::MakeSequence();
    sequence.AppendCallback([self] {
        if (!self) return;
        self->isShootingNow = true;
        self->SetControls(false);
        self->SetReloadAnim(false);
    });
    if (pitch && AimTargetTransform)
        sequence.Append(engine::DORotateQuaternion(*pitch, AimTargetTransform->rotation(), kAimSeconds));
    else
        sequence.AppendInterval(kAimSeconds);
    sequence.AppendCallback([self] {
        if (self) self->SetShootAnim(true);
    });
    sequence.AppendInterval(kFireWait);
    sequence.AppendCallback([self] {
        if (self) self->Fire();
    });
    sequence.OnKill([self] {
        if (!self) return;
        self->SetControls(true);
        self->WearPistol();
    });
    sequence.SetId(SIGNAL_SHOOT_SEQ_ID);
}

void SignalPistol::Fire() {
    SetShootAnim(false);
    isShootingNow = false;
    WearPistol();
    SetControls(true);
    RPC_SpawningBullet();
    if (netView && netView->IsMine()) netView->RPC(kRpcSpawningBullet, engine::RpcTarget::Others);
    if (!infiniteAmmo) SetCurrentAmmo(std::max(0, signalPistolModel.currentAmmo - 1));
    ::Player* owner = PlayerOwner();
    engine::Transform* pitch =
        owner && owner->cameraControll ? owner->cameraControll->rotateX.get() : nullptr;
    if (!pitch || !AimTargetTransform) return;
    pitch->SetRotation(AimTargetTransform->rotation());
    Torvane::Utils::Extension::TransformExt::SetYLocalRotation(*pitch, 0.0f);
    owner->cameraControll->mouseLook.SaveLocalRotationValues();
    owner->cameraControll->needUpdateRotation = false;
}

void SignalPistol::RPC_SpawningBullet() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(Sound::Character_Items_pl_flaregun_shot);
    const engine::Vector3 at = aimTransform ? aimTransform->position() : transform().position();
    engine::SceneObject* flare =
        engine::App::Current().templates().Instantiate(bulletTemplate, at, engine::kIdentityRotation);
    if (!flare) {
        engine::LogError("no flare could be made from \"" + bulletTemplate + "\"");
    } else if (auto* body = flare->GetComponent<engine::Rigidbody>()) {
        body->SetVelocity((aimTransform ? aimTransform->forward() : transform().forward()) * bulletForce);
    }
    ::Player* owner = PlayerOwner();
    if (TransportManager* transports = TransportManager::Instance();
        transports && owner && owner->fpsController)
        transports->OnInteractPlayer(owner->fpsController->transform().position());
}

void SignalPistol::Reload() {
    if (!HasAmmo()) {
        if (auto* toasts = TopMessagingInfoController::Instance())
            toasts->ShowMessage(engine::Localization::Current().GetText(kNotEnoughAmmo));
        return;
    }
    if (!canUse || isReloadingNow || engine::Tweens::IsTweening(SIGNAL_RELOAD_SEQ_ID)) return;
    const engine::Ref<SignalPistol> self(*this);
    engine::Tweens::MakeSequence()
        .AppendCallback([self] {
            if (!self) return;
            if (AudioManager* audio = AudioManager::Instance())
                audio->Play(Sound::Character_Items_pl_flaregun_reload);
            self->SetShootAnim(false);
            self->SetReloadAnim(true);
            self->isReloadingNow = true;
        })
        .AppendInterval(kReloadSeconds)
        .AppendCallback([self] {
            if (!self) return;
            self->SetReloadAnim(false);
            self->isReloadingNow = false;
            self->SetCurrentAmmo(self->capacity);
            if (::Player* owner = self->PlayerOwner(); owner && owner->Inventory)
                PlayerInventory::RemoveFromInventory(static_cast<int32_t>(ItemType::SignalPistolAmmo), 1,
                                                     owner->Inventory->AllInventoryCells(), false);
            if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->BottomPanelWindow)
                ui->BottomPanelWindow->UpdateViewAllSlots();
        })
        .SetId(SIGNAL_RELOAD_SEQ_ID);
}
