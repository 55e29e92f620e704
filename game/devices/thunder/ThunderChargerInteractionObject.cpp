/*
 * Turns a player's use of the charger into one of three outcomes, chosen by the charger's content
 * and then by the item in hand. Interact shows the prompt in each case and goes further only when
 * DeviceUse::Act agrees. The battery moves themselves run through BatteryUse, with callbacks that
 * change the charger and refresh its saved records.
 */
#include "game/devices/thunder/ThunderChargerInteractionObject.hpp"

#include "game/devices/thunder/BatteryUse.hpp"
#include "game/devices/thunder/MasterPieceState.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"

using Torvane::Building::ThunderChargerBaseBuilding;

namespace {

void RefreshChargerRecords() {
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->UpdateThunderChargers();
}

}  // namespace

void ThunderChargerInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!_thunderChargerBaseBuilding) return;
    // Another player's use reaches a guest after or before the master's state, which already
    // holds its outcome; replaying it here would undo that (a battery the host just put in would
    // come out again for the host's copy).
    if (!instigator.IsLocal() && MasterPieceState::FollowsMaster()) return;
    ThunderChargerBaseBuilding& charger = *_thunderChargerBaseBuilding;
    // Presence decides, not charge: a battery at 0 can be taken out too, and BatteryUse::Claim
    // hands it over as the discharged item.
    if (charger.HasBattery()) {
        DeviceUse::Show(instigator);
        if (DeviceUse::Act(forceAction)) ClaimBattery(instigator);
        return;
    }
    if (DeviceUse::Held(instigator) == Torvane::ItemType::IslandScannerSupplyPowerDischarged) {
        // The preview is only for the user's own screen. It goes away in InteractOut or when
        // AddBattery puts the real battery in.
        if (instigator.IsLocal()) charger.ShowPhantom();
        DeviceUse::Show(instigator);
        if (DeviceUse::Act(forceAction)) AddBattery(instigator);
        return;
    }
    DeviceUse::Show(instigator);
    if (DeviceUse::Act(forceAction)) BatteryUse::TellBatteryNeeded(instigator);
}

void ThunderChargerInteractionObject::InteractOut() {
    InteractionObject::InteractOut();
    if (_thunderChargerBaseBuilding) _thunderChargerBaseBuilding->HidePhantom();
}

void ThunderChargerInteractionObject::AddBattery(Player& instigator) {
    const engine::Ref<ThunderChargerBaseBuilding> charger = _thunderChargerBaseBuilding;
    BatteryUse::Insert(
        instigator,
        [charger](const std::string& data) {
            if (charger) charger->AddBattery(data);
        },
        RefreshChargerRecords);
}

void ThunderChargerInteractionObject::ClaimBattery(Player& instigator) {
    const engine::Ref<ThunderChargerBaseBuilding> charger = _thunderChargerBaseBuilding;
    // The charges are copied before the gesture starts, because the charger's ClaimBattery sets
    // them to 0. The charger can be used unchecked here, as Interact has tested it; the callback
    // runs later and tests it again.
    BatteryUse::Claim(instigator, charger->GetModelBattery(), [charger] {
        if (charger) charger->ClaimBattery();
        // The charger's ClaimBattery sends its state but does not update the saved records, unlike
        // its AddBattery, so that is done here.
        RefreshChargerRecords();
    });
}
