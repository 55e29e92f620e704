/*
 * Keeps a lamp's switch and battery charge, and handles the player's use of it. Interact asks
 * NeedAddBattery whether to switch the lamp, take a battery from the hand or show a message.
 * Update drains the charge while the lamp is on and switches it off at zero. The light object
 * follows isOn, so code that changes isOn also calls SetShown.
 */
#include "game/devices/lights/LampBaseBuilding.hpp"

#include "engine/core/App.hpp"
#include "engine/text/Localization.hpp"
#include "game/devices/furnace/FireUse.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/ui/TopMessagingInfoController.hpp"

namespace Torvane::Building {
namespace {

// Without a save manager resources count as limited, so lamps need batteries.
bool UnlimitedResources() {
    const SaveLoadManager* save = SaveLoadManager::Instance();
    return save && save->GameConfig.StartingResources == ::StartingResources::Infinity;
}

}  // namespace

void LampBaseBuilding::ToggleSwitch() {
    // Does not look at the charge; Interact checks NeedAddBattery before it comes here.
    isOn = !isOn;
    DeviceUse::SetShown(lightObj, isOn);
}

bool LampBaseBuilding::NeedAddBattery() const {
    // With unlimited resources a lamp at charge 0 can still be switched on, since this is false
    // and Update leaves it alone.
    return !UnlimitedResources() && batteryCharge <= 0.0f;
}

void LampBaseBuilding::OnDeactivated() {
    PoolingPiece::OnDeactivated();
    // Clears switch, charge and light together, so the piece does not carry them into its next
    // use.
    isOn = false;
    batteryCharge = 0.0f;
    DeviceUse::SetShown(lightObj, false);
}

void LampBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    // A record of another type leaves both fields unchanged; the light is still set to match isOn.
    if (const auto* own = dynamic_cast<const SBILamp*>(&record)) {
        batteryCharge = own->batteryCharge;
        isOn = own->isOn;
    }
    DeviceUse::SetShown(lightObj, isOn);
}

void LampBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    auto* own = dynamic_cast<SBILamp*>(&record);
    if (!own) return;
    own->batteryCharge = batteryCharge;
    own->isOn = isOn;
}

void LampBaseBuilding::Update() {
    if (!isOn || UnlimitedResources() || batteryCharge <= 0.0f) return;
    // With the default values a full battery of 100 at 0.2 a second lasts 500 seconds of game
    // time.
    batteryCharge -= engine::CurrentTime().deltaTime() * speedBattery;
    if (batteryCharge > 0.0f) return;
    // A frame can overshoot, for example from 0.001 to -0.003; the charge is put back to exactly 0
    // so no negative value is saved.
    batteryCharge = 0.0f;
    isOn = false;
    DeviceUse::SetShown(lightObj, false);
}

}  // namespace Torvane::Building

namespace {

void UpdateLamps() {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->UpdateLamps();
}

}  // namespace

void LampInteractionObject::Interact(Player& player, bool forceAction) {
    if (!lamp) return;
    DeviceUse::Show(player);
    if (!DeviceUse::Act(forceAction)) return;
    // The charge is tested before the hand, so a battery held at a charged lamp is not used up and
    // the lamp just switches.
    if (!lamp->NeedAddBattery()) {
        ToggleSwitchLight(player);
    } else if (DeviceUse::Held(player) == Torvane::ItemType::FlashlightBattery) {
        AddBattery(player);
    } else {
        // The action frame is marked for any player, but only the local one sees the message.
        DeviceUse::MarkActionFrame(player);
        TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
        if (toasts && player.IsLocal())
            toasts->ShowMessage(engine::Localization::Current().GetText(batteryNeed));
    }
}

void LampInteractionObject::ToggleSwitchLight(Player& player) {
    engine::Ref<Player> user = player;
    engine::Ref<Torvane::Building::LampBaseBuilding> switched = lamp;
    DeviceUse::Gesture(
        player, false,
        [user, switched] {
            if (!user || !switched) return;
            DeviceUse::MarkActionFrame(*user);
            DeviceUse::HideButton(*user);
            switched->ToggleSwitch();
        },
        [user] {
            if (!user) return;
            FireUse::InteractSound(*user);
            DeviceUse::ClearCanTake(*user);
            // ToggleSwitch writes no record itself, so the save manager is asked to update the
            // lamps here.
            UpdateLamps();
        });
}

void LampInteractionObject::AddBattery(Player& player) {
    engine::Ref<Player> user = player;
    engine::Ref<Torvane::Building::LampBaseBuilding> filled = lamp;
    DeviceUse::Gesture(
        player, false,
        [user, filled] {
            if (!user || !filled) return;
            DeviceUse::MarkActionFrame(*user);
            DeviceUse::HideButton(*user);
            // The battery leaves the hand only after both refs have passed, so a lamp that is gone
            // costs the player nothing. The lamp keeps its switch state: one that went off when it
            // ran down needs another press to light.
            filled->AddBattery();
            DeviceUse::TakeOneFromHand(*user);
            DeviceUse::RedrawHand(*user);
        },
        [user] {
            if (!user) return;
            FireUse::InteractSound(*user);
            DeviceUse::ClearCanTake(*user);
            // Unlike ToggleSwitchLight, this path changes what the player holds, and it stores the
            // local record too.
            DeviceUse::StoreLocalRecord();
            UpdateLamps();
        });
}
