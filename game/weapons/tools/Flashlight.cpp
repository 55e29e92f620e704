/*
 * Keeps a light's charge and switch in memory while the tool is held and copies them to the cell
 * they came from at certain moments. Activation loads the state, Update drains the charge while
 * lit, and a reload runs as a tween sequence whose last callback fills the battery. The switch,
 * the end of a reload, an empty battery and deactivation each save the record. Deactivation must
 * kill the sequence, or its callback would still take a battery after the tool was put away.
 * Observers receive the state and pose of the light object alone.
 */
#include "game/weapons/tools/Flashlight.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/text/Localization.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/weapons/ToolCellRecord.hpp"

namespace {

constexpr const char* kReloadParameter = "Flashlight_Reload";

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Sets both buttons together, so a caller has to give the wanted state of each one.
void ShowButtons(bool canSwitch, bool canReload) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui) return;
    Show(ui->buttonSwitchLight, canSwitch);
    Show(ui->buttonReloadFlashlight, canReload);
}

}  // namespace

void Flashlight::OnActivate() {
    PlayerBaseWeapon::OnActivate();
    Player* owner = PlayerOwner();
    LoadingDataFrom(owner && owner->Inventory && owner->Inventory->activeSlot
                        ? owner->Inventory->activeSlot->slotModel.get()
                        : nullptr);
    isReloadingNow = false;
    ActiveObject();
}

void Flashlight::LoadingDataFrom(Torvane::UI::Slots::SlotModel* cell) {
    // The cell is remembered here because later saves go to it and not to the active slot, which
    // may be a different one by the time the tool is put away.
    currentSlotModel = cell ? engine::Ref<Torvane::UI::Slots::SlotModel>(*cell) : nullptr;
    flashLightData = Torvane::Weapons::ReadToolRecord<FlashlightDataSave>(cell);
    Show(lightObject, flashLightData.isLight);
    ShowButtons(CanSwitchOn(), HasBatteryRecharge() && NeedReloading());
}

bool Flashlight::HasBatteryRecharge() {
    if (infiniteAmmo) return true;
    Player* owner = PlayerOwner();
    return owner && owner->Inventory &&
           owner->Inventory->GetCountAtInventory(Torvane::ItemType::FlashlightBattery) > 0;
}

// Changes memory and the light object only; callers save the record themselves.
void Flashlight::SetLight(bool lit) {
    flashLightData.isLight = lit;
    Show(lightObject, lit);
}

void Flashlight::ToggleSwitch() {
    // The charge is not checked here. If an empty flashlight is switched on, the next Update finds
    // no charge and turns it off again.
    SetLight(!flashLightData.isLight);
    SaveFlashlightDataSlot();
}

void Flashlight::SetReloadAnim(bool reloading) {
    if (Player* owner = PlayerOwner(); owner && owner->armsAnimator)
        owner->armsAnimator->FlashlightReloadAnim(reloading);
    if (flashligtAnimator && flashligtAnimator->isActiveAndEnabled())
        flashligtAnimator->SetBool(kReloadParameter, reloading);
}

void Flashlight::Reload() {
    if (!HasBatteryRecharge()) {
        if (auto* toasts = TopMessagingInfoController::Instance())
            toasts->ShowMessage(
                engine::Localization::Current().GetText("Messaging/NotEnoughBatteryFlashlightAmmo"));
        return;
    }
    // The flag is set only when the sequence runs its first callback, so the lookup by id covers
    // the gap before that. The id is a class constant and therefore shared by all flashlights.
    if (isReloadingNow || engine::Tweens::IsTweening(FLASHLIGHT_RELOAD_SEQ_ID)) return;
    engine::Tweens::MakeSequence()
        .AppendCallback([self = engine::Ref<Flashlight>(*this)] {
            if (!self) return;
            if (AudioManager* audio = AudioManager::Instance())
                audio->Play(z_SoundConst::Event::Character_Items_pl_flaregun_reload);
            self->SetReloadAnim(true);
            self->isReloadingNow = true;
        })
        .AppendInterval(kReloadSeconds)
        .AppendCallback([self = engine::Ref<Flashlight>(*this)] {
            if (self) self->ReloadAnimCallback();
        })
        .SetId(FLASHLIGHT_RELOAD_SEQ_ID);
}

void Flashlight::ReloadAnimCallback() {
    SetReloadAnim(false);
    isReloadingNow = false;
    // The charge is set to the maximum, not added to. The battery is taken here at the end, so a
    // reload cut short by deactivation costs nothing.
    flashLightData.batteryCharge = static_cast<float>(maxBatteryCharge);
    if (Player* owner = PlayerOwner(); owner && owner->Inventory)
        owner->Inventory->RemoveFromInventory(Torvane::ItemType::FlashlightBattery, 1);
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->BottomPanelWindow)
        ui->BottomPanelWindow->UpdateViewAllSlots();
    SaveFlashlightDataSlot();
}

void Flashlight::SaveFlashlightDataSlot() {
    Torvane::Weapons::WriteToolRecord(currentSlotModel.get(), Torvane::ItemType::Flashlight, flashLightData);
}

void Flashlight::Update() {
    if (!flashLightData.isLight) return;
    // With the default values a full battery lasts 100 / 0.2 = 500 seconds of light. The drain
    // stays in memory until the next save, so the record lags behind while the light is on.
    if (flashLightData.batteryCharge > 0.0f)
        flashLightData.batteryCharge -= engine::App::Current().time().deltaTime() * speedBattery;
    if (flashLightData.batteryCharge > 0.0f) return;
    // The last step can overshoot: 0.002 left minus 0.016 s * 0.2 = 0.0032 gives -0.0012, which is
    // set back to exactly zero before it is saved.
    flashLightData.batteryCharge = 0.0f;
    SetLight(false);
    ShowButtons(false, true);
    SaveFlashlightDataSlot();
}

void Flashlight::OnDeactivate() {
    PlayerBaseWeapon::OnDeactivate();
    if (!wasActivate) return;
    wasActivate = false;
    // Switching off before the save below means the record holds an unlit flashlight, so it comes
    // up dark when it is next taken in hand.
    SetLight(false);
    if (AudioManager* audio = AudioManager::Instance())
        audio->GetEvent(z_SoundConst::Event::Character_Items_pl_flaregun_reload)
            .Stop(engine::StopMode::AllowFadeout);
    ShowButtons(false, false);
    // Killed before the flag and the animation are reset, so no reload callback can set them again
    // afterwards.
    engine::Tweens::Kill(FLASHLIGHT_RELOAD_SEQ_ID);
    isReloadingNow = false;
    SetReloadAnim(false);
    DeactiveObject();
    SaveFlashlightDataSlot();
}

void Flashlight::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo&) {
    if (stream.isWriting()) {
        // Sends what the object shows rather than the saved switch; without a light object, an
        // unlit state and default values keep the message at three entries.
        const bool lit = lightObject && lightObject->activeSelf();
        stream.SendNext(lit);
        stream.SendNext(lightObject ? lightObject->transform().position() : engine::Vector3{0.0f});
        stream.SendNext(lightObject ? lightObject->transform().rotation() : engine::Quaternion{});
        return;
    }
    const auto lit = stream.ReceiveNext<bool>();
    const auto position = stream.ReceiveNext<engine::Vector3>();
    const auto rotation = stream.ReceiveNext<engine::Quaternion>();
    // All three values are read before this test, so an incomplete message is dropped whole. The
    // receiver moves its light object and leaves its own charge and switch alone.
    if (!lit || !position || !rotation || !lightObject) return;
    lightObject->SetActive(*lit);
    lightObject->transform().SetPosition(*position);
    lightObject->transform().SetRotation(*rotation);
}
