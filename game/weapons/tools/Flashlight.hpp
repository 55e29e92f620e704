#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/ViewStream.hpp"
#include "game/weapons/BaseWeapon.hpp"
#include "game/weapons/ToolDataSaves.hpp"

namespace Torvane::UI::Slots {
class SlotModel;
}

// The held light: it drains its charge while lit and takes a battery in a timed reload; its charge
// and switch live in the data text of its cell, and its light reaches the other players by stream.
class Flashlight final : public Torvane::Weapons::PlayerBaseWeapon, public engine::StreamObserver {
public:
    static constexpr const char* FLASHLIGHT_RELOAD_SEQ_ID = "ReloadFlashlight";
    static constexpr float kReloadSeconds = 3.0f;

    engine::Ref<engine::Animator> flashligtAnimator;
    bool isReloadingNow = false;
    FlashlightDataSave flashLightData;
    bool infiniteAmmo = false;
    int32_t maxBatteryCharge = 100;
    float speedBattery = 0.2f;
    engine::Ref<engine::SceneObject> lightObject;
    engine::Ref<Torvane::UI::Slots::SlotModel> currentSlotModel;

    void OnActivate() override;
    void OnDeactivate() override;
    // Takes the state of this cell (a new flashlight for an empty text) and shows its buttons.
    void LoadingDataFrom(Torvane::UI::Slots::SlotModel* cell);
    bool HasBatteryRecharge();
    bool NeedReloading() const { return flashLightData.batteryCharge <= 0.0f; }
    bool CanSwitchOn() const { return flashLightData.batteryCharge > 0.0f; }
    void ToggleSwitch();
    // Without a battery a toast; otherwise one timed reload at a time that takes one battery.
    void Reload();
    // Writes the state into the cell while it still holds a flashlight.
    void SaveFlashlightDataSlot();

    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;

protected:
    void Update() override;

private:
    void SetLight(bool lit);
    void SetReloadAnim(bool reloading);
    void ReloadAnimCallback();
};
