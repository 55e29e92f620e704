/*
 * Runs the spray one frame at a time: the use step reads the action input and, while it is held
 * and fuel is left, drains the fuel, turns on the effect and the sound loop, and casts a ray from
 * the camera to damage a fire. The fuel lives in the record of the held cell, which is read on
 * activation and written back at each change. Activation has to read that record before the first
 * use step, because the step decides by the fuel in memory. Observers receive the two effect flags
 * and not the fuel.
 */
#include "game/weapons/tools/Extinguisher.hpp"

#include "engine/core/App.hpp"
#include "engine/physics/Collider.hpp"
#include "game/building/fire/FireDovo.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/player/damage/PlayerDamagable.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/weapons/ToolCellRecord.hpp"

namespace {

constexpr const char* kUseParameter = "Extinguisher_Use";

Torvane::UI::Slots::SlotModel* HeldCell(Player* owner) {
    return owner && owner->Inventory && owner->Inventory->activeSlot
               ? owner->Inventory->activeSlot->slotModel.get()
               : nullptr;
}

}  // namespace

// Writes through to the cell at once, so deactivation has no fuel left to save.
void Extinguisher::SetCurrentFuel(float fuel) {
    extinguisherData.fuel = fuel;
    Torvane::Weapons::WriteToolRecord(HeldCell(PlayerOwner()), Torvane::ItemType::Extinguisher,
                                      extinguisherData);
}

void Extinguisher::Initialize() {
    PlayerBaseWeapon::Initialize();
    if (AudioManager* audio = AudioManager::Instance())
        extinguisherEvent = audio->GetEvent(z_SoundConst::Event::Character_Items_pl_fire_extinguisher_loop);
}

void Extinguisher::OnActivate() {
    PlayerBaseWeapon::OnActivate();
    LoadingDataFrom();
    constexpr auto kItem = static_cast<int32_t>(Torvane::ItemType::Extinguisher);
    if (Player* owner = PlayerOwner();
        owner && owner->armsAnimator && owner->armsAnimator->AnimItemType() != kItem)
        owner->armsAnimator->SetAnimItemType(kItem);
    ActiveObject();
}

void Extinguisher::LoadingDataFrom() {
    extinguisherData = Torvane::Weapons::ReadToolRecord<ExtinguisherData>(HeldCell(PlayerOwner()));
}

void Extinguisher::OnDeactivate() {
    PlayerBaseWeapon::OnDeactivate();
    // A repeated deactivation ends here after the base part, so the animation and the effects are
    // reset once per activation.
    if (!wasActivate) return;
    if (Player* owner = PlayerOwner(); owner && owner->armsAnimator)
        owner->armsAnimator->ExtinguisherUseAnim(false);
    wasActivate = false;
    StopSpray();
    DeactiveObject();
}

void Extinguisher::StopSpray() {
    SetEnableSound(false);
    SetEnableVisual(false);
}

void Extinguisher::SetEnableVisual(bool value) {
    LastEnableVisual = value;
    if (Animator) Animator->SetBool(kUseParameter, value);
    if (fxExtinguisher) fxExtinguisher->SetActive(value);
}

void Extinguisher::SetEnableSound(bool value) {
    LastEnableSound = value;
    if (value) {
        // Shoot asks for the sound in each spraying frame; without this check the loop would be
        // started again every time.
        if (!AudioManager::IsPlaying(extinguisherEvent)) extinguisherEvent.Start();
    } else {
        extinguisherEvent.Stop(engine::StopMode::AllowFadeout);
    }
}

void Extinguisher::OnUsing() {
    if (!IsInitialized()) Initialize();
    Player* owner = PlayerOwner();
    const auto* input = Torvane::InputSystem::InputController::Instance();
    const bool held = input && input->Input().action;
    const bool acted = owner && owner->Interactions && owner->Interactions->doActionFrame;
    if (owner && owner->armsAnimator) owner->armsAnimator->ExtinguisherUseAnim(held && !acted);
    if (!wasActivate) return;
    // The fuel can end a frame slightly below zero: 0.010 left minus a frame of 0.016 s gives
    // -0.006, and the next frame finds it empty here.
    if (!CanExtinguish()) {
        if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->buttonExinguish)
            ui->buttonExinguish->SetActive(false);
        StopSpray();
        return;
    }
    if (held)
        Shoot();
    else
        StopSpray();
}

void Extinguisher::Shoot() {
    SetCurrentFuel(extinguisherData.fuel - engine::App::Current().time().deltaTime());
    // The effects come before the checks below, so the spray shows, sounds and uses fuel even when
    // there is nothing to hit.
    SetEnableVisual(true);
    SetEnableSound(true);
    Player* owner = PlayerOwner();
    const LayerManager* layers = LayerManager::Instance();
    if (!owner || !owner->cameraControll) return;
    engine::RaycastHit hit;
    if (!owner->cameraControll->DoCameraRaycast(hit, kSprayReach, layers ? layers->damagableLayerMask : 0) ||
        !hit.collider) {
        // A ray that meets nothing within reach releases the fire hit earlier. Clearing the
        // reference means that fire is told once and not in each later frame.
        if (lastFire) lastFire->SetExtinguish(false);
        lastFire = nullptr;
        return;
    }
    if (!hit.collider->gameObject().CompareTag("Fire")) return;
    // The tagged collider may sit on a child of the fire, hence the search through its parents.
    auto* fire = hit.collider->GetComponentInParent<Torvane::Building::FireDovo>(true);
    if (!fire) return;
    lastFire = *fire;
    const engine::Vector3 zero{0.0f};
    fire->TakeDamage(AbstractDamagable::DamageType::Extinguisher,
                     owner->GetComponentInChildren<PlayerDamagable>(true), zero, zero);
}

void Extinguisher::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo&) {
    if (stream.isWriting()) {
        stream.SendNext(LastEnableVisual);
        stream.SendNext(LastEnableSound);
        return;
    }
    // The values are read in the order they were written, and both are taken before either is
    // applied, so a message lacking one changes nothing.
    const auto visual = stream.ReceiveNext<bool>();
    const auto sound = stream.ReceiveNext<bool>();
    if (!visual || !sound) return;
    SetEnableVisual(*visual);
    SetEnableSound(*sound);
}
