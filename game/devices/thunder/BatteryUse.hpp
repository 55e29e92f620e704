#pragma once

#include <functional>
#include <string>

#include "game/devices/SupplyPowerSaveData.hpp"

class Player;

// The battery moves of the devices that hold one, each inside the user's gesture.
namespace BatteryUse {

// The take gesture: one battery with these charges goes to the user's inventory, hotbar included,
// discharged when nothing is left in it; `taken` then empties the device. A full inventory keeps
// the battery in the device and tells a local user.
void Claim(Player& instigator, const SupplyPowerSaveData& battery, std::function<void()> taken);
// The place gesture: `insert` gets the hand battery's data text and one battery leaves the hand;
// `refresh` renews the records in the gesture's middle.
void Insert(Player& instigator, std::function<void(const std::string& data)> insert,
            std::function<void()> refresh);
// A local user is told that the device needs a battery of the other kind.
void TellBatteryNeeded(Player& instigator);

}  // namespace BatteryUse
